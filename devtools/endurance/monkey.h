#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/time/random.h"

namespace tilva {

class HeadlessGame;

/// Does at random all that a player's hands can do to the game.
class Monkey {
 public:
  Monkey(HeadlessGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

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

  Vec2 AnyPoint();
  /// Any point, when there is no button.
  Vec2 AnyButton();

  HeadlessGame& game_;
  Random random_;
};

}  // namespace tilva
