#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace tilva {

/// The shapes that the virtual screen may take: one width, and a height that follows the window.
struct ScreenShape {
  float width = 1080;
  float least_height = 1920;
  float most_height = 2400;
};

/// The size of the virtual screen. Its origin is the bottom left corner.
Vec2 ScreenSize();
/// Asks for another shape until the next scene loads.
void SetScreenShape(const ScreenShape& shape);

/// For the platform: the window's size in real pixels.
void SetWindowSize(Vec2i pixels);
/// The window's size in real pixels; its shape is not rounded to the virtual screen's.
Vec2 WindowSize();
/// Where in the window the virtual screen lies, in real pixels; what is left over is bars.
Rect ScreenInWindow();
/// Real pixels to one of the virtual screen.
float PixelScale();

/// Raised when the virtual screen has changed its size.
Signal<>& ScreenResized();

}  // namespace tilva
