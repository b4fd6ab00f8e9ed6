/*
 * Waits out a pause, then moves its object along a curve to a goal in half a second, destroys it
 * and reports the arrival.
 */
#include "effects/delivery/fly_skill.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float kFlightSeconds = .5f;

}  // namespace

FlySkill::FlySkill(Object& from, Vec2 control, Object& to, float pause, Callback<> on_arrival)
    : a(from),
      b(control),
      c(to),
      start_(from.WorldPosition()),
      goal_(to.WorldPosition()),
      stopTime(pause),
      end(std::move(on_arrival)) {
  object().SetWorldPosition(start_);
}

void FlySkill::OnUpdate() {
  if (stopTime > 0) {
    stopTime -= DeltaTime();
  } else {
    t = std::min(t + DeltaTime() / kFlightSeconds, 1.f);
  }
  // Both ends are followed while they exist; once one has gone, its last known position is used.
  if (a) start_ = a->WorldPosition();
  if (c) goal_ = c->WorldPosition();
  object().SetWorldPosition(Bezier(start_, b, goal_, t));
  if (t < 1) return;
  object().Destroy();
  end();
}

}  // namespace tilva
