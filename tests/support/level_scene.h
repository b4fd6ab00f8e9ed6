#pragma once

#include <string_view>

#include "tests/support/board.h"

namespace tilva {

/// The whole level scene, with its bars and panels, on a level that the test supplies.
class LevelScene : public TestEngine {
 public:
  /// Loads `level` as level `number`, and runs until play has started. Prepare the store beforehand.
  void Start(int number, const LevelData& level);
  /// Starts the game in debug mode, as makers do, with its log.
  bool debug = false;

  void Tap(Vec2 screen_point);
  void TapSquare(Vec2i square);
  /// Taps a button by the name that tilva-drive gives it, and waits until it has acted.
  void Press(std::string_view button);
};

}  // namespace tilva
