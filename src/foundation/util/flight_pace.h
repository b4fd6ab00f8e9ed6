#pragma once

namespace tilva {

/// The pace of a flight to a goal or a counter: a pause, then even, fast and slow. It never lasts much over
/// a second.
class FlightPace {
 public:
  /// `place` in its batch shifts the stages.
  explicit FlightPace(float place = 0, float pause = 0) : top(place), stopTime(pause) {}

  /// Moves on by a frame; false while it pauses.
  bool Advance(float speed_scale = 1);
  bool HasArrived() const { return t == 1; }
  float progress() const { return t; }

 private:
  float top;
  float stopTime;
  float t = 0;
  float rt = 0;
};

}  // namespace tilva
