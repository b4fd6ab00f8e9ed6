#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// What flies on a curve through `b`, from `a` to `c`, in world positions, after a delay, and calls `end` as
/// it lands.
class AreaFlight : public Component {
 public:
  void End() {}

  Vec2 a{}, b{}, c{};
  float stopTime = 0;
  float t = 0;
  int moveType = 0;
  bool playAudio = false;
  Callback<> end;

 protected:
  /// Sets the curve and the delay, and puts the flight at its start.
  void Aim(Vec2 from, Vec2 through, Vec2 to, float wait);
  /// True while the delay runs.
  bool Waits();
  /// Plays the flight's sound at its first move.
  void StartSound();
  /// Tells whether the flight has ended this frame: it then calls `end` and destroys itself.
  bool Finish();
};

/// A star that flies on a curve from the star counter to the area button, to be spent there.
class UI_StarToArea final : public AreaFlight {
 public:
  /// Makes one under `parent`, hidden until its flight begins.
  static UI_StarToArea& Build(Object& parent);

  /// Through `b`, from `a` to `c`, after `wait` seconds.
  void New(Vec2 a, Vec2 b, Vec2 c, float wait);

  /// Seconds a flight.
  float speed = 1;
  Ref<Object> sta, sha;

 private:
  void OnUpdate() override;
};

/// A sparkle that flies from the area button to an item as it is bought.
class UI_AreaToItem_Effect final : public AreaFlight {
 public:
  static UI_AreaToItem_Effect& Build(Object& parent);

  void New(Vec2 a, Vec2 b, Vec2 c, float wait);

 private:
  void OnUpdate() override;
};

/// The share of the way at `t`, each from 0 to 1: slow at both ends, and slow at the end only.
float StarFlightShare(float t);
float SparkleFlightShare(float t);

}  // namespace tilva
