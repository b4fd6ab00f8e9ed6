/*
 * Cuts a convex polygon to a rectangle and appends what is left as triangles. `AddInside` passes
 * the polygon through `Cut` once for each side of the rectangle, each time working on what the cut
 * before left. Where a side of the polygon crosses the line, `Between` makes the new corner there.
 */
#include "platform/graphics/clipped_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tilva {
namespace {

/// The renderer's shapes have at most sixteen corners, as a quad cut to its picture's outline, and the four
/// sides of a rectangle add at most four.
constexpr int kMostCornersGiven = 16;
constexpr int kMostCorners = kMostCornersGiven + 4;

struct Polygon {
  std::array<SDL_Vertex, kMostCorners> corners;
  int count = 0;
};

SDL_Vertex Between(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
  const auto mix = [share](float a, float b) { return a + (b - a) * share; };
  const auto channel = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>(std::lround(mix(a, b))); };
  return {{mix(from.position.x, to.position.x), mix(from.position.y, to.position.y)},
          {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
           channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
          {mix(from.tex_coord.x, to.tex_coord.x), mix(from.tex_coord.y, to.tex_coord.y)}};
}

/// What of `polygon` lies on the side of the line `axis` = `at` where `keeps` holds.
Polygon Cut(const Polygon& polygon, int axis, float at, bool keep_below) {
  Polygon kept;
  const auto along = [axis](const SDL_Vertex& corner) {
    return axis == 0 ? corner.position.x : corner.position.y;
  };
  const auto inside = [&](const SDL_Vertex& corner) {
    // A corner exactly on the line counts as inside, so a polygon that just fits the rectangle
    // keeps its corners.
    return keep_below ? along(corner) <= at : along(corner) >= at;
  };
  for (int index = 0; index < polygon.count; ++index) {
    const SDL_Vertex& from = polygon.corners[index];
    const SDL_Vertex& to = polygon.corners[(index + 1) % polygon.count];
    if (inside(from)) kept.corners[kept.count++] = from;
    if (inside(from) != inside(to) && kept.count < kMostCorners) {
      // One end is inside and the other is not, so the divisor is not zero. From x = 2 to x = 10
      // cut at 4, the share is 2 / 8 = 0.25, and a channel going from 0 to 255 becomes 64.
      kept.corners[kept.count++] = Between(from, to, (at - along(from)) / (along(to) - along(from)));
    }
  }
  return kept;
}

}  // namespace

void AddInside(std::span<const SDL_Vertex> corners, const Rect& rect, std::vector<SDL_Vertex>& triangles) {
  Polygon polygon;
  for (const SDL_Vertex& corner : corners.first(std::min<std::size_t>(corners.size(), kMostCornersGiven)))
    polygon.corners[polygon.count++] = corner;
  polygon = Cut(polygon, 0, rect.min.x, false);
  polygon = Cut(polygon, 0, rect.max.x, true);
  polygon = Cut(polygon, 1, rect.min.y, false);
  polygon = Cut(polygon, 1, rect.max.y, true);
  // Five corners give three triangles, all from corner 0; fewer than three corners left add
  // nothing.
  for (int corner = 2; corner < polygon.count; ++corner) {
    triangles.insert(triangles.end(),
                     {polygon.corners[0], polygon.corners[corner - 1], polygon.corners[corner]});
  }
}

}  // namespace tilva
