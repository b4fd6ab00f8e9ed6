/*
 * Keeps a list of every pointer target, which each one joins in its constructor, and works out
 * where a target can be hit.
 */
#include "engine/ui/pointer_target.h"

#include "engine/core/game_static.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite.h"

namespace tilva {
namespace {

auto& targets = GameStatic<std::vector<Ref<PointerTarget>>>();

}  // namespace

PointerTarget::PointerTarget() {
  // Those that are gone are swept out only when the list would have to grow.
  if (targets.size() == targets.capacity())
    std::erase_if(targets, [](const auto& target) { return !target; });
  targets.emplace_back(this);
}

Rect PointerTarget::Area() const {
  Rect area = object().LocalRect();
  // The padding is added after the fallback to the sprite, so it widens either: 10 on each side
  // turns 40 by 20 into 60 by 40.
  if (area.empty()) {
    if (const Sprite* sprite = object().Get<Sprite>()) area = sprite->LocalBounds();
  }
  return {area.min - padding_, area.max + padding_};
}

Vec2 PointerTarget::ToLocal(Vec2 screen_point) const {
  return object().WorldTransform().Inverse().Point(ScreenToWorld(screen_point));
}

std::vector<PointerTarget*> RunningPointerTargets() {
  std::vector<PointerTarget*> running;
  for (PointerTarget* target : targets) {
    // A target that is gone reads as null until the next sweep.
    if (target != nullptr && target->IsRunning()) running.push_back(target);
  }
  return running;
}

}  // namespace tilva
