#pragma once

#include <functional>
#include <memory>

namespace tilva {

/// Runs `reset` whenever a game begins or ends, so that one process can run many games.
void OnGameReset(std::function<void()> reset);
void ResetGameStatics();

/// Makes a static variable that every game finds at its `initial` value:
///
///     static inline int& indeximg = GameStatic(0);
///     auto& cache = GameStatic<std::map<std::string, Clip>>();
///
/// A static `Ref` needs none of this: its target goes with the game.
template <class T>
T& GameStatic(T initial) {
  auto value = std::make_shared<T>(initial);
  OnGameReset([value, initial] { *value = initial; });
  return *value;
}

template <class T>
T& GameStatic() {
  auto value = std::make_shared<T>();
  OnGameReset([value] { *value = T{}; });
  return *value;
}

}  // namespace tilva
