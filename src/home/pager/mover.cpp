/*
 * Moves an object by a share of the remaining way per frame and switches itself off on arrival,
 * until SetTargetPosition switches it on again.
 */
#include "home/pager/mover.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr int kMiddleButton = 2;
constexpr float kCloseEnough = .01f;

}  // namespace

UIMoveAnimation::UIMoveAnimation() : targetLocalPosition(object().LocalPosition()) {}

void UIMoveAnimation::SetTargetPosition(Vec2 position) {
  targetLocalPosition = position;
  SetEnabled(true);
}

void UIMoveAnimation::SetTargetPosition(int index) {
  SetTargetPosition({kMenuPitch * (index - kMiddleButton), 0});
}

void UIMoveAnimation::OnUpdate() {
  const Vec2 here = object().LocalPosition();
  const float left = glm::distance(here, targetLocalPosition);
  const float step = std::max(speed, 1.f) * left * kHomeGlideRate * kFrameSeconds;
  // A step in proportion to the way left would only creep closer, so within .01 the object is put
  // on the target itself.
  const bool arrives = left <= std::max(step, kCloseEnough);
  object().SetLocalPosition(arrives ? targetLocalPosition : MoveTowards(here, targetLocalPosition, step));
  if (arrives) SetEnabled(false);
}

}  // namespace tilva
