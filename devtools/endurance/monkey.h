#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/time/random.h"

namespace tilva {

class HeadlessGame;

/// Does at random all that a player's hands can do to the game.
class Monkey {
 public:
  /// A `makers` monkey also plays with what debug mode adds: the debug panel, the cheat keys, the level's
  /// debug bar and the editor, and the scenes that only makers open.
  Monkey(HeadlessGame& game, std::uint64_t seed, bool makers = false)
      : game_(game), random_(seed), makers_(makers) {}

  /// One action and the pause after it, which is often too short for the game to have answered. Tells its
  /// name. Throws when a restart has changed what the player owns.
  std::string_view Act();

 private:
  void PressButton();
  void TapTwice();
  void TapAnywhere();
  void DragAnywhere();
  void HoldOrLetGo();
  void PlayMove();
  void PressBack();
  void Type();
  void Wait();
  void MoveClock();
  void VisitBackground();
  void Restart();
  void OpenUnlinkedPanel();
  void PressCheatKey();
  void OpenMakersScene();

  Vec2 AnyPoint();
  /// Any point, when there is no button.
  Vec2 AnyButton();

  HeadlessGame& game_;
  Random random_;
  bool makers_;
};

/// The scenes that makers open by name, and that no way through the game leads to.
inline constexpr std::string_view kMakersScenes[] = {"fishlevelmap", "sagamap", "castle"};

}  // namespace tilva
