#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/images.h"

namespace tilva {

/// Pixels to draw with. They are made when a backend first needs them, and then stay with that backend.
struct Texture {
  /// The backend's own copy.
  struct Uploaded {
    virtual ~Uploaded() = default;
  };

  /// In pixels.
  Vec2i size;
  /// Gives an empty bitmap, and reports why, when the pixels cannot be had.
  std::function<Bitmap()> make_pixels;
  /// The same at half the size, rounded up, if that is to be had without the whole.
  std::function<Bitmap()> make_half_pixels;
  mutable std::unique_ptr<Uploaded> uploaded;
  /// The full-size pixels, made on another thread ahead of their first drawing (`Picture::Prepare`).
  mutable std::future<Bitmap> prepared_pixels;

  /// The prepared pixels if there are any, waiting for them if need be, or else `make_pixels`.
  Bitmap TakePixels() const;
};

enum class Blend { kNormal, kAdditive };

/// One frame as triangles, back to front, clipped already. It holds until the next frame begins.
struct DrawList {
  struct Vertex {
    /// In the virtual screen, y up.
    Vec2 position;
    /// Red, green, blue and straight alpha; it multiplies the texture.
    std::array<std::uint8_t, 4> color;
    /// From the texture's top left corner, 0 to 1.
    Vec2 uv;
  };

  /// A run of `indices` that is drawn in one call.
  struct Batch {
    /// Null for plain colour.
    const Texture* texture;
    Blend blend;
    int first_index;
    int index_count;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  /// How far the drawable that moved most since the last frame that was drawn went in a frame of the game,
  /// in the virtual screen: what only drifts, as the water, may be drawn less often than what races.
  float fastest_motion = 0;
};

}  // namespace tilva
