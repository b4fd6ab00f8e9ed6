/*
 * Takes shapes to the screen, cuts them to what may be seen and appends them to the draw list as
 * triangles. `Quad` goes through `Polygon`, which places and tints the corners and hands `Emit`
 * either one shape or a piece for each opening of the mask that it meets. `Emit` adds to the end
 * of the list, so shapes stay in the order of the calls.
 */
#include "engine/draw/painter.h"

#include <algorithm>

namespace tilva {
namespace {

// Rounds to the nearest: .5 gives 127.5 + .5, so 128. The clamp comes first, as a share beyond 0
// to 1 would not fit the byte.
std::uint8_t Byte(float share) { return static_cast<std::uint8_t>(std::clamp(share, 0.f, 1.f) * 255 + .5f); }

std::array<std::uint8_t, 4> Bytes(const Color& color) {
  return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
}

}  // namespace

/// A convex shape on the screen.
struct Painter::Shape {
  static constexpr std::size_t kMostCornersGiven = 8;
  // Each side of a clip can add a corner.
  std::array<Corner, kMostCornersGiven + 4> corners;
  std::size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  Rect Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (std::size_t index = 1; index < count; ++index) bounds = bounds.Including(corners[index].position);
    return bounds;
  }

  /// The part on the side `direction` (1 or -1) of `limit` along `axis`.
  Shape Cut(int axis, float limit, float direction) const {
    Shape kept;
    for (std::size_t index = 0; index < count; ++index) {
      const Corner& from = corners[index];
      const Corner& to = corners[(index + 1) % count];
      const float from_inside = (from.position[axis] - limit) * direction;
      const float to_inside = (to.position[axis] - limit) * direction;
      if (from_inside >= 0) kept.Add(from);
      // Both ends on one side, or one right on the limit, need no new corner. Past here the signs
      // differ, so the division is never by zero: ends at 3 and -1 give t = 3 / 4.
      if (from_inside * to_inside >= 0) continue;
      const float t = from_inside / (from_inside - to_inside);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
  }

  /// Cuts only at the sides of `rect` that `bounds`, its own, cross: a cut that keeps every corner changes
  /// nothing.
  Shape Within(const Rect& rect, const Rect& bounds) const {
    Shape kept = *this;
    if (bounds.min.x < rect.min.x) kept = kept.Cut(0, rect.min.x, 1);
    if (bounds.max.x > rect.max.x) kept = kept.Cut(0, rect.max.x, -1);
    if (bounds.min.y < rect.min.y) kept = kept.Cut(1, rect.min.y, 1);
    if (bounds.max.y > rect.max.y) kept = kept.Cut(1, rect.max.y, -1);
    return kept;
  }
};

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& part, Color color,
                   const Transform& place) {
  const auto corner = [&](Vec2 share) {
    return Corner{place.Point(rect.PointAt(share)), part.PointAt(share), color};
  };
  const Corner corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  Polygon(texture, corners);
}

void Painter::Polygon(const Texture* texture, std::span<const Corner> corners) {
  Shape shape;
  for (const Corner& corner : corners) {
    shape.Add({settings_.local_to_screen.Point(corner.position), corner.uv, corner.color * settings_.tint});
  }
  const Rect bounds = shape.Bounds();
  const Rect seen = bounds.Intersection(settings_.clip);
  if (seen.empty()) return;

  if (!settings_.masked || LiesWithinMask(seen)) {
    // Two calls, as a choice between the shape and a cut one would copy the shape.
    if (seen == bounds) {
      Emit(texture, shape);
    } else {
      Emit(texture, shape.Within(settings_.clip, bounds));
    }
    return;
  }
  for (const Rect& opening : settings_.mask) {
    // `seen` is already within the clip, so cutting to `part` applies clip and mask at once.
    const Rect part = seen.Intersection(opening);
    if (!part.empty()) Emit(texture, shape.Within(part, bounds));
  }
}

bool Painter::LiesWithinMask(const Rect& bounds) const {
  constexpr float kRoundingAllowance = .999f;
  float covered = 0;
  // The sum is the covered area as long as the openings do not overlap. For bounds of 200, shares
  // of 120 and 80 are enough, and rounding may lose up to .2.
  for (const Rect& opening : settings_.mask) covered += bounds.Intersection(opening).area();
  return covered >= bounds.area() * kRoundingAllowance;
}

void Painter::Emit(const Texture* texture, const Shape& shape) {
  // Cutting can leave no corners at all. Returning before a batch is chosen keeps empty batches
  // out of the list.
  if (shape.count < 3) return;
  auto& vertices = list_.vertices;
  auto& indices = list_.indices;
  auto& batches = list_.batches;
  // Only the last batch may grow: joining an earlier one would draw this shape before those added
  // since.
  if (batches.empty() || batches.back().texture != texture || batches.back().blend != settings_.blend) {
    batches.push_back({texture, settings_.blend, static_cast<int>(indices.size()), 0});
  }
  const int first = static_cast<int>(vertices.size());
  // The corners of most shapes share one colour, which then need only be turned into bytes once.
  Color converted = shape.corners[0].color;
  std::array<std::uint8_t, 4> bytes = Bytes(converted);
  for (const auto& [position, uv, color] : std::span(shape.corners).first(shape.count)) {
    if (color != converted) {
      converted = color;
      bytes = Bytes(color);
    }
    // `uv` counts up from the bottom, the vertex's second coordinate down from the top.
    vertices.push_back({position, bytes, {uv.x, 1 - uv.y}});
  }
  const int end = static_cast<int>(vertices.size());
  // A fan round the first corner, which relies on the shape being convex: four corners from vertex
  // 10 on give 10, 11, 12 and 10, 12, 13, so 6 indices.
  for (int last = first + 2; last < end; ++last) {
    indices.push_back(first);
    indices.push_back(last - 1);
    indices.push_back(last);
  }
  batches.back().index_count += 3 * (end - first - 2);
}

}  // namespace tilva
