#include "engine/draw/drawable.h"

#include "engine/core/game_static.h"
#include "engine/time/tween.h"

namespace tilva {
namespace {

bool& drawing_frames = GameStatic(false);

}  // namespace

bool IsDrawing() { return drawing_frames; }

void SetDrawing(bool drawing) { drawing_frames = drawing; }

namespace tween {

Tween& Fade(Drawable& drawable, float alpha, float seconds) {
  return Value(
      drawable, alpha, seconds, [&drawable] { return drawable.color().a; },
      [&drawable](float value) { drawable.SetAlpha(value); });
}

}  // namespace tween
}  // namespace tilva
