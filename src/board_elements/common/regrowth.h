#pragma once

namespace tilva {

/// Counts the moves that have not hit a piece which heals: a lantern, or the gophers.
class Regrowth {
 public:
  void OnHit();
  void OnMove();
  /// Once a frame: the hit points that come back now.
  int Advance();

 private:
  /// Hit in this frame. A larger match strikes before its move is spent.
  bool befTrigger = false;
  int moveCount = 0;
  float timer = 0;
};

}  // namespace tilva
