#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/screen.h"
#include "platform/graphics/texels.h"

namespace tilva {
namespace {

constexpr SDL_Color kBarColor{4, 24, 48, 255};
constexpr int kMostLevels = 4;
constexpr int kSmallestHalvedSide = 16;
/// Smoothing between four texels starts to shimmer when a pixel spans more than this many.
constexpr float kMostTexelsPerPixel = 1.75f;
/// Beyond this ratio between its two scales, a triangle counts as stretched.
constexpr float kStretchedRatio = 1.2f;

/// How many texels of a picture of `size` one pixel spans, along the picture's width and along its height.
Vec2 TexelsPerPixel(std::span<const DrawList::Vertex, 3> corners, Vec2 size) {
  const auto& [first, second, third] = std::tie(corners[0], corners[1], corners[2]);
  const Transform to_texels{(second.uv - first.uv) * size, (third.uv - first.uv) * size};
  const Transform to_pixels{second.position - first.position, third.position - first.position};
  const Transform texel_to_pixel = to_pixels * to_texels.Inverse();
  const Vec2 pixels{glm::length(texel_to_pixel.x_axis), glm::length(texel_to_pixel.y_axis)};
  return pixels.x > 0 && pixels.y > 0 ? 1.f / pixels : Vec2{1, 1};
}

int LevelFor(float texels_per_pixel, int level_count) {
  int level = 0;
  for (; texels_per_pixel > kMostTexelsPerPixel && level + 1 < level_count; texels_per_pixel /= 2) ++level;
  return level;
}

/// With premultiplied colours, light is added by covering nothing.
SDL_Color Premultiplied(const std::array<std::uint8_t, 4>& color, Blend blend) {
  const auto part = [&](int index) { return static_cast<Uint8>((color[index] * color[3] + 127) / 255); };
  return {part(0), part(1), part(2), blend == Blend::kAdditive ? Uint8{0} : color[3]};
}

}  // namespace

/// A picture at its full size, at a half, a quarter and so on: SDL keeps no mipmaps, and a window is often
/// far smaller than the screen that the art is rendered for. There are no levels if it has no pixels.
struct Renderer::Reductions final : Texture::Uploaded {
  bool IsLost() const { return !levels.empty() && levels.front()->texture() == nullptr; }

  Vec2 size{};
  std::vector<std::unique_ptr<TextureAtlas::Place>> levels;
};

Renderer::Renderer(SDL_Window& window)
    : renderer_(
          OwnOrFail(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "cannot draw without OpenGL")),
      atlas_(*renderer_),
      white_{.make_pixels = [] {
        return Bitmap{1, 1, {255, 255, 255, 255}};
      }} {}

Vec2i Renderer::PixelSize() const {
  Vec2i size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Renderer::SetVerticalSync(bool on) { SDL_RenderSetVSync(renderer_.get(), on); }

void Renderer::Draw(const DrawList& list) {
  atlas_.DropEmptyPages();
  SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_.get());

  const Rect screen = ScreenInWindow();
  const Transform screen_to_window{{PixelScale(), 0}, {0, -PixelScale()}, {screen.min.x, screen.max.y}};
  draw_calls_ = 0;
  for (const DrawList::Batch& batch : list.batches) {
    Guarded("drawing", [&] { AddBatch(list, batch, screen_to_window); });
  }
  Flush();
}

const Renderer::Reductions& Renderer::Uploaded(const Texture& texture) {
  const auto* known = static_cast<const Reductions*>(texture.uploaded.get());
  if (known != nullptr && !known->IsLost()) return *known;

  // It is noted first, so that a picture that cannot be had is not tried again in every frame.
  texture.uploaded = std::make_unique<Reductions>();
  auto& picture = static_cast<Reductions&>(*texture.uploaded);
  const Bitmap bitmap = texture.make_pixels();
  if (bitmap.pixels.empty()) return picture;
  picture.size = {bitmap.width, bitmap.height};
  for (Texels texels(bitmap);; texels = texels.Halved()) {
    picture.levels.push_back(atlas_.Add(texels));
    const bool is_tiny = std::max(texels.size().x, texels.size().y) < kSmallestHalvedSide;
    if (is_tiny || picture.levels.size() == kMostLevels) return picture;
  }
}

void Renderer::AddBatch(const DrawList& list, const DrawList::Batch& batch,
                        const Transform& screen_to_window) {
  const Reductions& picture = Uploaded(batch.texture != nullptr ? *batch.texture : white_);
  if (picture.levels.empty()) return;

  std::optional<float> unstretched_scale;
  for (int first = batch.first_index; first < batch.first_index + batch.index_count; first += 3) {
    Triangle triangle;
    for (const int corner : {0, 1, 2}) {
      triangle[corner] = list.vertices[list.indices[first + corner]];
      triangle[corner].position = screen_to_window.Point(triangle[corner].position);
    }
    // The stretched sides of a nine-slice must be as sharp as its corners, or the joins would show.
    const Vec2 scale = TexelsPerPixel(triangle, picture.size);
    const auto [least, most] = std::minmax(scale.x, scale.y);
    if (most < least * kStretchedRatio) unstretched_scale = least;
    const int level = LevelFor(unstretched_scale.value_or(least), std::ssize(picture.levels));
    AddTriangle(triangle, picture, level, batch.blend);
  }
}

void Renderer::AddTriangle(const Triangle& triangle, const Reductions& picture, int level, Blend blend) {
  const TextureAtlas::Place& place = *picture.levels[level];
  if (place.texture() != waiting_texture_) Flush();
  waiting_texture_ = place.texture();
  const Vec2 size = picture.size / static_cast<float>(1 << level);
  for (const auto& [position, color, uv] : triangle) {
    const Vec2 point = place.Coordinates(glm::clamp(uv, 0.f, 1.f) * size);
    waiting_.push_back({{position.x, position.y}, Premultiplied(color, blend), {point.x, point.y}});
  }
}

void Renderer::Flush() {
  if (waiting_.empty()) return;
  if (SDL_RenderGeometry(renderer_.get(), waiting_texture_, waiting_.data(), std::ssize(waiting_), nullptr,
                         0) != 0) {
    ReportError("drawing", SDL_GetError());
  }
  waiting_.clear();
  ++draw_calls_;
}

Bitmap Renderer::ReadPixels() {
  const Vec2i size = PixelSize();
  Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * Texels::kBytesEach)};
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.x * Texels::kBytesEach) != 0) {
    Fail("cannot read the screen: {}", SDL_GetError());
  }
  return bitmap;
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace tilva
