#pragma once

#include "platform/graphics/renderer.h"

namespace tilva {

/// The window's renderer on a surface in memory, for pictures of the game where there is no display.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(Vec2i size);

  Bitmap Draw(const DrawList& list);
  int draw_calls() const { return renderer_.draw_calls(); }
  double painted_pixels() const { return renderer_.painted_pixels(); }
  Renderer& renderer() { return renderer_; }
  SDL_Window& window() { return *surface_; }

 private:
  SdlService video_;
  SdlPointer<SDL_Window> surface_;
  Renderer renderer_;
};

}  // namespace tilva
