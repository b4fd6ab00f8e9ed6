#pragma once

#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/graphics/texture_atlas.h"

namespace tilva {

/// Draws the engine's draw lists into a window.
class Renderer {
 public:
  explicit Renderer(SDL_Window& window);

  /// In real pixels, of which a dense display has more than the window has points.
  Vec2i PixelSize() const;
  void SetVerticalSync(bool on);

  void Draw(const DrawList& list);
  /// What `Draw` has drawn. Call it before `Present`.
  Bitmap ReadPixels();
  void Present();

  /// How many calls the last `Draw` took.
  int draw_calls() const { return draw_calls_; }

 private:
  struct Reductions;
  using Triangle = std::array<DrawList::Vertex, 3>;

  const Reductions& Uploaded(const Texture& texture);
  void AddBatch(const DrawList& list, const DrawList::Batch& batch, const Transform& screen_to_window);
  void AddTriangle(const Triangle& triangle, const Reductions& picture, int level, Blend blend);
  void Flush();

  SdlPointer<SDL_Renderer> renderer_;
  TextureAtlas atlas_;
  /// What plain colour is drawn with, so that it does not end a call.
  Texture white_;
  SDL_Texture* waiting_texture_ = nullptr;
  std::vector<SDL_Vertex> waiting_;
  int draw_calls_ = 0;
};

}  // namespace tilva
