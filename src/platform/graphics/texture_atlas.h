#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "platform/sdl_support.h"

namespace tilva {

class Texels;

/// How a texture of premultiplied texels is drawn over what lies below.
SDL_BlendMode PremultipliedBlend();

/// Gathers pictures on a few large textures, so that a whole board takes a handful of draw calls.
class TextureAtlas {
  class Page;

 public:
  /// The room of one picture, which is free again when this goes. It may outlast the
  /// atlas, and has no texture then.
  class Place {
   public:
    Place(const std::shared_ptr<Page>& page, SDL_Rect room);
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place();

    SDL_Texture* texture() const;
    /// Turns points of the picture, given in pixels from its top left corner, into texture coordinates.
    void ToCoordinates(std::span<Vec2> pixels) const;

   private:
    std::weak_ptr<Page> page_;
    SDL_Rect room_;
    /// One over the page's size, kept, as each look at the page costs two atomic counts.
    Vec2 per_page_pixel_;
  };

  explicit TextureAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Null if the pictures would need a new texture and `may_grow` is false.
  std::unique_ptr<Place> Add(const Texels& texels, bool may_grow = true);
  /// Ends a frame: gives the textures that no picture is on back to the graphics card, but for one. If there
  /// is none, a frame that added no picture makes it, so that a busy frame does not have to.
  void Tidy();
  /// The rooms of `texture` that pictures have been written on since `ForgetWritten`, in its pixels. A
  /// texture made since, at the address of one that went, has every picture on it among them.
  std::span<const SDL_Rect> Written(const SDL_Texture* texture) const;
  void ForgetWritten();

 private:
  std::optional<std::pair<std::shared_ptr<Page>, SDL_Rect>> FindRoom(Vec2i size, bool may_grow);

  SDL_Renderer& renderer_;
  std::vector<std::shared_ptr<Page>> pages_;
  std::weak_ptr<Page> first_page_;
  bool has_grown_ = false;
};

}  // namespace tilva
