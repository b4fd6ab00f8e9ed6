#include "platform/graphics/renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/draw/screen.h"
#include "engine/time/game_time.h"
#include "platform/graphics/texels.h"

namespace tilva {
namespace {

constexpr int kMostLevels = 4;
constexpr int kSmallestHalvedSide = 16;
/// Smoothing between four texels starts to shimmer when a pixel spans more than this many.
constexpr float kMostTexelsPerPixel = 1.75f;
/// Beyond this ratio between its two scales, a triangle counts as stretched.
constexpr float kStretchedRatio = 1.2f;
/// Long enough that a panel opened again soon, or art that scrolls back in, is still there.
constexpr std::int64_t kUnseenFrames = 10 * kFramesPerSecond;
/// Before the atlas takes another texture, what has been out of sight for this long makes room instead.
constexpr std::int64_t kUnseenFramesBeforeGrowing = kFramesPerSecond;
/// A picture's solid part hides what lies under it only when it is at least as large as this.
constexpr float kLeastPixelsPartlyHiding = 128 * 128;
/// Sparing a smaller triangle its blending would not make up for the call that it might take.
constexpr float kLeastPixelsUnblended = 128 * 128;
/// A smaller quad is drawn whole: cutting it to its picture's outline would spare too few pixels for the
/// triangles that it adds.
constexpr float kLeastPixelsOutlined = 64 * 64;
/// An outline that keeps more of a picture's rectangle than this spares too little of it.
constexpr float kMostOutlinedShare = .9f;

float PixelArea(std::span<const DrawList::Vertex, 3> corners) {
  const Vec2 first = corners[1].position - corners[0].position,
             second = corners[2].position - corners[0].position;
  return std::abs(first.x * second.y - first.y * second.x) / 2;
}

/// How many texels of a picture of `size` one pixel spans, along the picture's width and along its height.
Vec2 TexelsPerPixel(std::span<const DrawList::Vertex, 3> corners, Vec2 size) {
  const auto& [first, second, third] = std::tie(corners[0], corners[1], corners[2]);
  const Transform to_texels{(second.uv - first.uv) * size, (third.uv - first.uv) * size};
  const Transform to_pixels{second.position - first.position, third.position - first.position};
  const Transform texel_to_pixel = to_pixels * to_texels.Inverse();
  const Vec2 pixels{glm::length(texel_to_pixel.x_axis), glm::length(texel_to_pixel.y_axis)};
  return pixels.x > 0 && pixels.y > 0 ? 1.f / pixels : Vec2{1, 1};
}

int LevelCount(Vec2i size) {
  int count = 1;
  for (int side = std::max(size.x, size.y); side >= kSmallestHalvedSide && count < kMostLevels; ++count) {
    side = (side + 1) / 2;
  }
  return count;
}

int LevelFor(float texels_per_pixel, int level_count) {
  int level = 0;
  for (; texels_per_pixel > kMostTexelsPerPixel && level + 1 < level_count; texels_per_pixel /= 2) ++level;
  return level;
}

/// The part of a picture, from 0 to 1, outside which every pixel would read only clear texels, as smoothing
/// reads one texel beyond the point drawn.
Rect SampledPart(const Texels& texels) {
  const Rect shown = texels.shown();
  if (shown.empty()) return {};
  const Vec2 size = texels.size();
  return {glm::max(shown.min - 1.f, 0.f) / size, glm::min(shown.max + 1.f, size) / size};
}

/// The same as a convex polygon, or none where that would spare too little of `sampled`.
Outline OutlinedPart(const Texels& texels, const Rect& sampled) {
  if (texels.outline().size() < 3) return {};
  const Vec2 size = texels.size();
  Outline part = Inside(Grown(texels.outline(), 1), {{0, 0}, size});
  for (Vec2& corner : part) corner /= size;
  if (Area(part) > kMostOutlinedShare * sampled.area()) return {};
  return part;
}

/// The part of a picture, from 0 to 1, inside which every pixel reads only opaque texels. Smoothing reads one
/// texel beyond the point drawn, except at the picture's edges, where there is only the rim, which repeats
/// them.
Rect SolidPart(const Texels& texels) {
  const Rect opaque = texels.opaque();
  const Vec2 size = texels.size();
  const Rect solid{glm::mix(opaque.min + 1.f, opaque.min, glm::equal(opaque.min, Vec2{0, 0})),
                   glm::mix(opaque.max - 1.f, opaque.max, glm::equal(opaque.max, size))};
  return solid.empty() ? Rect{} : Rect{solid.min / size, solid.max / size};
}

/// How far the drawer's cutting of a shape along a clip may leave its corner off the side that it was cut
/// along, in window pixels.
constexpr float kOnSide = 1e-3f;

/// Whether `corners`, in turn, are those of the upright rectangle `bounds`, each within `kOnSide` of its own.
bool IsUprightRect(std::span<const DrawList::Vertex> corners, const Rect& bounds) {
  if (corners.size() != 4) return false;
  const auto on = [](float value, float side) { return std::abs(value - side) <= kOnSide; };
  // Each corner of the rectangle is taken by one of them, the opposite one by the corner two further on.
  std::array<bool, 4> taken{};
  for (const auto& corner : corners) {
    const Vec2 point = corner.position;
    const bool is_right = on(point.x, bounds.max.x), is_top = on(point.y, bounds.max.y);
    if (!(is_right || on(point.x, bounds.min.x)) || !(is_top || on(point.y, bounds.min.y))) return false;
    taken[is_right + 2 * is_top] = true;
  }
  return std::ranges::all_of(taken, std::identity{});
}

/// The largest upright rectangle inside the nearly upright one that `corners` make round `bounds`.
Rect InnerRect(std::span<const DrawList::Vertex> corners, const Rect& bounds) {
  Rect inner = bounds;
  for (const auto& corner : corners) {
    const Vec2 point = corner.position;
    for (const int axis : {0, 1}) {
      if (point[axis] - bounds.min[axis] < bounds.max[axis] - point[axis]) {
        inner.min[axis] = std::max(inner.min[axis], point[axis]);
      } else {
        inner.max[axis] = std::min(inner.max[axis], point[axis]);
      }
    }
  }
  return inner;
}

/// Where an upright rectangle of a picture, drawn with `corners` in turn round `bounds` in the window, reads
/// only from `solid`, a part of the picture from 0 to 1. Empty unless the picture lies on it evenly, each of
/// its sides along one of the rectangle's.
Rect SolidInWindow(std::span<const DrawList::Vertex> corners, const Rect& bounds, const Rect& solid) {
  if (solid.empty() || corners.size() != 4) return {};
  Rect read{corners[0].uv, corners[0].uv};
  for (const auto& corner : corners) read = read.Including(corner.uv);
  const Rect part = read.Intersection(solid);
  if (part.empty()) return {};
  const auto& [first, second, third, fourth] = std::tie(corners[0], corners[1], corners[2], corners[3]);
  const Transform to_pixels{second.position - first.position, fourth.position - first.position,
                            first.position};
  const Transform to_picture{second.uv - first.uv, fourth.uv - first.uv, first.uv};
  const Transform picture_to_pixel = to_pixels * to_picture.Inverse();
  // Within a hundredth of a pixel, which is far less than the texel that the solid part keeps from its edge.
  constexpr float kNear = .01f;
  const auto is_near = [](Vec2 one, Vec2 other) {
    return glm::all(glm::lessThan(glm::abs(one - other), Vec2{kNear}));
  };
  // The fourth corner has to lie where the other three put it: else the picture is bent across the diagonal.
  if (!is_near(picture_to_pixel.Point(third.uv), third.position)) return {};
  const std::array part_corners{part.min, part.max, Vec2{part.min.x, part.max.y},
                                Vec2{part.max.x, part.min.y}};
  Rect in_window{picture_to_pixel.Point(part.min), picture_to_pixel.Point(part.min)};
  for (const Vec2& corner : part_corners) in_window = in_window.Including(picture_to_pixel.Point(corner));
  const bool is_upright = std::ranges::all_of(part_corners, [&](Vec2 corner) {
    const Vec2 point = picture_to_pixel.Point(corner);
    return (std::abs(point.x - in_window.min.x) < kNear || std::abs(point.x - in_window.max.x) < kNear) &&
           (std::abs(point.y - in_window.min.y) < kNear || std::abs(point.y - in_window.max.y) < kNear);
  });
  return is_upright ? in_window.Intersection(bounds) : Rect{};
}

/// Whether a shape with these corners changes no pixel: with its alpha none at every corner, it neither
/// covers nor, its colours premultiplied, adds any light.
bool IsClear(std::span<const DrawList::Vertex> corners) {
  return std::ranges::all_of(corners, [](const auto& corner) { return corner.color[3] == 0; });
}

/// With premultiplied colours, light is added by covering nothing.
SDL_Color Premultiplied(const std::array<std::uint8_t, 4>& color, Blend blend) {
  const auto part = [&](int index) { return static_cast<Uint8>((color[index] * color[3] + 127) / 255); };
  return {part(0), part(1), part(2), blend == Blend::kAdditive ? Uint8{0} : color[3]};
}

}  // namespace

/// A picture at one of its sizes.
struct Renderer::Level {
  bool is_tried = false;
  Vec2 size;
  /// Null if it has no pixels.
  std::unique_ptr<TextureAtlas::Place> place;
  bool is_opaque = false;
  /// From 0 to 1: what lies outside it draws nothing.
  Rect sampled;
  /// From 0 to 1: what lies outside it draws nothing, if that spares much of `sampled`.
  Outline outlined;
  /// From 0 to 1: what lies inside it lets nothing through.
  Rect solid;

  /// Whether a shape with these corners reads only opaque texels.
  bool IsSolidUnder(std::span<const DrawList::Vertex> corners) const {
    if (is_opaque) return true;
    Rect read{corners[0].uv, corners[0].uv};
    for (const auto& corner : corners) read = read.Including(corner.uv);
    return !solid.empty() && solid.Contains(read);
  }
};

/// A picture at its full size, at a half, a quarter and so on: SDL keeps no mipmaps, and a window is often
/// far smaller than the screen that the art is rendered for.
struct Renderer::Reductions final : Texture::Uploaded {
  std::array<Level, kMostLevels> levels;
  std::shared_ptr<Keeping> keeping;
};

/// What the renderer knows of a texture that it keeps pixels of.
struct Renderer::Keeping {
  const Texture& texture;
  std::int64_t drawn_in_frame;
};

namespace {

Bitmap OneWhitePixel() { return Bitmap{1, 1, {255, 255, 255, 255}}; }

/// OpenGL's, if SDL draws with it.
Renderer::GlFlush FlushOf(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return nullptr;
  return reinterpret_cast<Renderer::GlFlush>(SDL_GL_GetProcAddress("glFlush"));
}

/// A new game counts its frames from 0 again.
std::int64_t FramesSince(std::int64_t frame) { return std::abs(FrameNumber() - frame); }

}  // namespace

Renderer::Renderer(SDL_Window& window)
    : renderer_(
          OwnOrFail(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED), "cannot draw without OpenGL")),
      atlas_(*renderer_),
      white_{.size = {1, 1}, .make_pixels = OneWhitePixel},
      flush_(FlushOf(*renderer_)),
      frame_copy_(*renderer_) {}

Vec2i Renderer::PixelSize() const {
  Vec2i size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Renderer::SetVerticalSync(bool on) { SDL_RenderSetVSync(renderer_.get(), on); }

void Renderer::Draw(const DrawList& list) {
  const Rect screen = ScreenInWindow();
  const Transform screen_to_window{{PixelScale(), 0}, {0, -PixelScale()}, {screen.min.x, screen.max.y}};
  vertices_.clear();
  runs_.clear();
  drawn_rects_.clear();
  drawn_shapes_.clear();
  painted_pixels_ = 0;
  for (const DrawList::Batch& batch : list.batches) {
    Guarded("drawing", [&] { AddBatch(list, batch, screen_to_window); });
  }
  if (FramesSince(last_forgetting_) >= kFramesPerSecond) {
    last_forgetting_ = FrameNumber();
    ForgetUnseen(kUnseenFrames);
  }
  atlas_.Tidy();
  LeaveOutCovered();
  JoinRuns();
  if (redraws_changes_) FindChanges();
  atlas_.ForgetWritten();
  is_built_ = true;
}

void Renderer::ForgetUnseen(std::int64_t frames) {
  std::erase_if(kept_, [frames](const std::weak_ptr<Keeping>& kept) {
    // It outlives the pixels that it is kept with, so that they can go now.
    const std::shared_ptr<Keeping> keeping = kept.lock();
    if (keeping == nullptr) return true;
    if (FramesSince(keeping->drawn_in_frame) <= frames) return false;
    keeping->texture.uploaded.reset();
    return true;
  });
}

Renderer::Placed Renderer::Uploaded(const Texture& texture, int level) {
  if (texture.uploaded == nullptr) {
    auto reductions = std::make_unique<Reductions>();
    reductions->keeping = std::make_shared<Keeping>(Keeping{texture, FrameNumber()});
    kept_.push_back(reductions->keeping);
    texture.uploaded = std::move(reductions);
  }
  auto& reductions = static_cast<Reductions&>(*texture.uploaded);
  reductions.keeping->drawn_in_frame = FrameNumber();
  const std::span<Level> levels = reductions.levels;
  const Level& wanted = levels[level];
  // A place outlives the renderer that made it, and has no texture then.
  SDL_Texture* on = wanted.place != nullptr ? wanted.place->texture() : nullptr;
  if (wanted.is_tried && (wanted.place == nullptr || on != nullptr)) return {wanted, on};

  const int count = LevelCount(texture.size);
  const auto full_pixels = [&texture] { return texture.TakePixels(); };
  if (!texture.make_half_pixels) {
    Upload(full_pixels, levels.first(count));
  } else if (level == 0) {
    Upload(full_pixels, levels.first(1));
  } else {
    Upload(texture.make_half_pixels, levels.subspan(1, count - 1));
  }
  return {wanted, wanted.place != nullptr ? wanted.place->texture() : nullptr};
}

void Renderer::Upload(const std::function<Bitmap()>& make_pixels, std::span<Level> levels) {
  // It is noted first, so that a picture that cannot be had is not tried again in every frame.
  for (Level& level : levels) level = {.is_tried = true};
  std::optional<Texels> made;
  {
    // The decoded pixels go as soon as they are texels, before the texture is made.
    const Bitmap bitmap = make_pixels();
    if (bitmap.pixels.empty()) return;
    made.emplace(bitmap);
  }
  Texels texels = *std::move(made);
  Vec2 size = texels.size();
  for (Level& level : levels) {
    if (&level != &levels.front()) {
      texels = texels.Halved();
      size /= 2;
    }
    level.size = size;
    level.is_opaque = texels.is_opaque();
    level.sampled = SampledPart(texels);
    level.outlined = OutlinedPart(texels, level.sampled);
    level.solid = SolidPart(texels);
    level.place = atlas_.Add(texels, /*may_grow=*/false);
    if (level.place == nullptr) {
      // Once a frame is enough: what was not drawn for a while is gone after the first time.
      if (std::exchange(last_making_room_, FrameNumber()) != FrameNumber())
        ForgetUnseen(kUnseenFramesBeforeGrowing);
      level.place = atlas_.Add(texels);
    }
  }
}

void Renderer::AddBatch(const DrawList& list, const DrawList::Batch& batch,
                        const Transform& screen_to_window) {
  const Texture& texture = batch.texture != nullptr ? *batch.texture : white_;
  const int level_count = LevelCount(texture.size);
  LevelChoice choice;
  const auto vertex = [&](int index) {
    DrawList::Vertex corner = list.vertices[list.indices[index]];
    corner.position = screen_to_window.Point(corner.position);
    return corner;
  };
  const int end = batch.first_index + batch.index_count;
  for (int first = batch.first_index; first < end; first += 3) {
    const Triangle triangle{vertex(first), vertex(first + 1), vertex(first + 2)};
    ChooseLevel(texture, level_count, triangle, choice);
    if (choice.level->place == nullptr) continue;

    // The painter gives a quad as the two triangles of a fan from its first corner.
    const std::span indices(list.indices);
    const bool is_quad = first + 6 <= end && indices[first + 3] == indices[first] &&
                         indices[first + 4] == indices[first + 2] &&
                         (first + 6 == end || indices[first + 6] != indices[first]);
    if (!is_quad) {
      if (!IsClear(triangle)) AddNoted(triangle, choice, batch.blend);
      continue;
    }
    const Quad quad{triangle[0], triangle[1], triangle[2], vertex(first + 5)};
    first += 3;
    if (!IsClear(quad)) AddQuad(quad, choice, batch.blend);
  }
}

void Renderer::ChooseLevel(const Texture& texture, int level_count, const Triangle& triangle,
                           LevelChoice& choice) {
  // A picture too small to be halved, as the white of plain shapes, needs no measuring.
  int level_index = 0;
  if (level_count > 1) {
    // The stretched sides of a nine-slice must be as sharp as its corners, or the joins would show.
    const Vec2 scale = TexelsPerPixel(triangle, texture.size);
    const auto [least, most] = std::minmax(scale.x, scale.y);
    if (most < least * kStretchedRatio) choice.unstretched_scale = least;
    level_index = LevelFor(choice.unstretched_scale.value_or(least), level_count);
  }
  if (level_index == choice.index) return;
  const auto [level, on] = Uploaded(texture, level_index);
  choice.level = &level;
  choice.index = level_index;
  choice.texture = on;
}

void Renderer::AddQuad(const Quad& quad, const LevelChoice& choice, Blend blend) {
  if (const std::optional<std::vector<DrawList::Vertex>> outlined =
          CutToOutline(quad, *choice.level, blend)) {
    // Cut as one shape where something hides a part of it, so that its triangles still meet.
    if (outlined->size() >= 3) AddNoted(*outlined, choice, blend);
  } else if (const std::optional<Quad> trimmed = Trimmed(quad, choice.level->sampled)) {
    AddNoted(*trimmed, choice, blend);
  }
}

std::optional<std::vector<DrawList::Vertex>> Renderer::CutToOutline(const Quad& quad, const Level& level,
                                                                    Blend blend) {
  // A large quad of a picture that shows little of its rectangle is cut to the picture's outline. One that
  // could hide what lies under it stays a rectangle, so that it still does.
  if (level.outlined.empty()) return std::nullopt;
  const bool may_hide = blend == Blend::kNormal && quad[0].color[3] == 255 && !level.solid.empty();
  if (may_hide || 2 * PixelArea(std::span(quad).first<3>()) < kLeastPixelsOutlined) return std::nullopt;
  std::optional<std::vector<DrawList::Vertex>> outlined = Outlined(quad, level.outlined);
  if (outlined && outlined->size() > kMostCorners) return std::nullopt;
  return outlined;
}

void Renderer::AddNoted(std::span<const DrawList::Vertex> corners, const LevelChoice& choice, Blend blend) {
  const int first_vertex = std::ssize(vertices_);
  AddShape(corners, *choice.level, choice.texture, blend);
  NoteShape(corners, *choice.level, blend, first_vertex);
}

void Renderer::NoteShape(std::span<const DrawList::Vertex> corners, const Level& level, Blend blend,
                         int first_vertex) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const auto& corner : corners) bounds = bounds.Including(corner.position);
  if (bounds.empty()) return;
  const bool is_upright = IsUprightRect(corners, bounds);
  const bool has_one_colour =
      std::ranges::all_of(corners, [&](const auto& corner) { return corner.color == corners[0].color; });
  // Only an upright rectangle of one colour can be cut into pieces that are rectangles again; any other
  // shape is cut along the pieces' sides.
  const bool is_rect = is_upright && has_one_colour;
  Rect hiding;
  if (is_rect && blend == Blend::kNormal && corners[0].color[3] == 255) {
    // A picture that lets something through only round its edges, as a backdrop that fades out at the top,
    // still hides what lies under its solid part.
    const Rect inside = InnerRect(corners, bounds);
    hiding = level.IsSolidUnder(corners) ? inside : SolidInWindow(corners, inside, level.solid);
    // Each cover is weighed against all that is drawn: the small solid parts of pieces would cost more than
    // they spare.
    if (hiding != inside && hiding.area() < kLeastPixelsPartlyHiding) hiding = {};
  }
  drawn_rects_.push_back({bounds, hiding});
  drawn_shapes_.push_back({first_vertex, 3 * (static_cast<int>(corners.size()) - 2), is_rect});
}

void Renderer::AddShape(std::span<const DrawList::Vertex> corners, const Level& level, SDL_Texture* texture,
                        Blend blend) {
  // A convex polygon as the triangles that share its first corner, as the painter gives a quad.
  float least_area = std::numeric_limits<float>::max();
  for (std::size_t corner = 2; corner < corners.size(); ++corner) {
    const float area = PixelArea(std::array{corners[0], corners[corner - 1], corners[corner]});
    painted_pixels_ += area;
    least_area = std::min(least_area, area);
  }
  const bool is_opaque =
      blend == Blend::kNormal && least_area >= kLeastPixelsUnblended &&
      std::ranges::all_of(corners, [](const auto& corner) { return corner.color[3] == 255; }) &&
      level.IsSolidUnder(corners);
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().is_opaque != is_opaque) {
    const Vec2 corner = corners[0].position;
    runs_.push_back({texture, is_opaque, static_cast<int>(vertices_.size()), 0, {corner, corner}});
  }
  Run& run = runs_.back();
  std::array<Vec2, kMostCorners> points;
  for (std::size_t corner = 0; corner < corners.size(); ++corner)
    points[corner] = glm::clamp(corners[corner].uv, 0.f, 1.f) * level.size;
  level.place->ToCoordinates(std::span(points).first(corners.size()));
  std::array<SDL_Vertex, kMostCorners> converted;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    const auto& [position, color, uv] = corners[corner];
    // The corners of most shapes share one colour.
    const SDL_Color premultiplied =
        corner > 0 && color == corners[0].color ? converted[0].color : Premultiplied(color, blend);
    converted[corner] = {{position.x, position.y}, premultiplied, {points[corner].x, points[corner].y}};
    run.bounds = run.bounds.Including(position);
  }
  for (std::size_t corner = 2; corner < corners.size(); ++corner) {
    for (const std::size_t one : {std::size_t{0}, corner - 1, corner}) vertices_.push_back(converted[one]);
  }
  run.vertex_count += 3 * (std::ssize(corners) - 2);
}

Bitmap Renderer::ReadPixels() {
  HandOver();
  const Vec2i size = PixelSize();
  return Bitmap{size.x, size.y, WindowPixels()};
}

std::vector<std::uint8_t> Renderer::WindowPixels() {
  const Vec2i size = PixelSize();
  std::vector<std::uint8_t> pixels(std::size_t(size.x) * size.y * Texels::kBytesEach);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                           size.x * Texels::kBytesEach) != 0) {
    Fail("cannot read the screen: {}", SDL_GetError());
  }
  return pixels;
}

}  // namespace tilva
