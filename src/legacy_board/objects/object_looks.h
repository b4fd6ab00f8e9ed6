#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"

namespace tilva::legacy {

/// A drawing of cell size, grown to fill a 2×2 block.
constexpr float kBlockScale = 1.7f;

/// A picture of an object, `scale` times its drawn size; inside an object one unit is one cell.
inline Sprite& AddLook(Object& parent, std::string_view name, std::string_view picture, float scale) {
  Sprite& look = AddSprite(parent, name, Picture(picture));
  look.object().SetScale(scale);
  return look;
}

/// An effect that shows `picture` swelling and fading, as a layer bursts.
inline Template Burst(std::string_view picture, float scale) {
  return [name = std::string(picture), scale](Object& made) {
    Object& look = AddLook(made, "burst", name, scale).object();
    tween::Scale(look, scale * 1.5f, 0.35f);
    tween::Fade(look, 0, 0.35f);
  };
}

/// A copy of `effect` inside an object, at a world position.
inline Object& SpawnLook(Object& parent, const Template& effect, Vec2 world) {
  Object& made = parent.Spawn("shown", [&effect](Object& copy) -> Object& {
    if (effect) effect(copy);
    return copy;
  });
  made.SetWorldPosition(world);
  return made;
}

}  // namespace tilva::legacy
