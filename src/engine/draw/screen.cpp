/*
 * Fits a virtual screen of fixed width to the window's shape. Both setters change one shared state
 * and then refit, which raises the signal only when the size differs; scale and placement are
 * worked out from that state at each call.
 */
#include "engine/draw/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"

namespace tilva {
namespace {

struct Screen {
  ScreenShape shape;
  Vec2 size{shape.width, shape.least_height};
  Vec2 window = size;
  Signal<> resized;
};

Screen& screen = GameStatic<Screen>();

void FitToWindow() {
  const auto [width, least_height, most_height] = screen.shape;
  const float height = std::round(width * screen.window.y / screen.window.x);
  // By default a 1000 by 1000 window gives 1080, raised to 1920, which leaves bars at the sides.
  const Vec2 size{width, std::clamp(height, least_height, most_height)};
  if (size == screen.size) return;
  screen.size = size;
  Guarded("resizing the screen", screen.resized);
}

}  // namespace

Vec2 ScreenSize() { return screen.size; }

void SetScreenShape(const ScreenShape& shape) {
  screen.shape = shape;
  FitToWindow();
}

void SetWindowSize(Vec2i pixels) {
  // At least 1, as fitting divides by the width.
  screen.window = glm::max(pixels, 1);
  FitToWindow();
}

Vec2 WindowSize() { return screen.window; }

float PixelScale() { return std::min(screen.window.x / screen.size.x, screen.window.y / screen.size.y); }

Rect ScreenInWindow() { return Rect::Around(screen.window / 2.f, screen.size * PixelScale()); }

Signal<>& ScreenResized() { return screen.resized; }

}  // namespace tilva
