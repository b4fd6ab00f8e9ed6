#include "platform/graphics/convex_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tilva {
namespace {

double Cross(glm::dvec2 first, glm::dvec2 second) { return first.x * second.y - first.y * second.x; }

double Turn(Vec2 from, Vec2 over, Vec2 to) { return Cross(glm::dvec2(over - from), glm::dvec2(to - over)); }

/// Where the line through `first` along `first_way` meets the one through `second` along `second_way`.
glm::dvec2 Meeting(glm::dvec2 first, glm::dvec2 first_way, glm::dvec2 second, glm::dvec2 second_way) {
  return first + first_way * (Cross(second - first, second_way) / Cross(first_way, second_way));
}

/// What the polygon gains if the side from corner `side` to the next goes, or none if its neighbours
/// would not meet beyond it.
struct Dropping {
  double added = std::numeric_limits<double>::infinity();
  glm::dvec2 corner;
};

Dropping DroppingSide(const Outline& outline, std::size_t side) {
  const std::size_t count = outline.size();
  const glm::dvec2 before(outline[(side + count - 1) % count]), start(outline[side]),
      end(outline[(side + 1) % count]), after(outline[(side + 2) % count]);
  const glm::dvec2 incoming = start - before, outgoing = after - end;
  // Sides that turn through half a circle or more between them never meet beyond the side.
  if (Cross(incoming, outgoing) <= 0) return {};
  const glm::dvec2 corner = Meeting(start, incoming, end, outgoing);
  return {std::abs(Cross(end - start, corner - start)) / 2, corner};
}

}  // namespace

Outline ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 first, Vec2 second) {
    return first.x < second.x || (first.x == second.x && first.y < second.y);
  });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  Outline hull;
  // The lower chain from left to right, then the upper one back.
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t chain_start = hull.size();
    for (const Vec2& point : points) {
      while (hull.size() >= chain_start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

Outline Loosened(Outline outline, std::size_t corners) {
  while (outline.size() > std::max<std::size_t>(corners, 3)) {
    Dropping best;
    std::size_t best_side = 0;
    for (std::size_t side = 0; side < outline.size(); ++side) {
      const Dropping dropping = DroppingSide(outline, side);
      if (dropping.added < best.added) {
        best = dropping;
        best_side = side;
      }
    }
    // A convex polygon of five corners or more always has a side whose neighbours meet beyond it.
    if (!std::isfinite(best.added)) break;
    outline[best_side] = Vec2(best.corner);
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>((best_side + 1) % outline.size()));
  }
  return outline;
}

Outline Grown(const Outline& outline, float reach) {
  const std::size_t count = outline.size();
  if (count < 3) return outline;
  // Each side moved out along its normal by as much as a step of `reach` along both axes goes that way.
  const auto moved = [&](std::size_t side) {
    const glm::dvec2 start(outline[side]), way = glm::dvec2(outline[(side + 1) % count]) - start;
    const glm::dvec2 normal = glm::dvec2(way.y, -way.x) / glm::length(way);
    return std::pair{start + normal * (double(reach) * (std::abs(normal.x) + std::abs(normal.y))), way};
  };
  Outline grown;
  grown.reserve(count);
  for (std::size_t side = 0; side < count; ++side) {
    const auto [previous_start, previous_way] = moved((side + count - 1) % count);
    const auto [start, way] = moved(side);
    grown.push_back(Vec2(Meeting(previous_start, previous_way, start, way)));
  }
  return grown;
}

Outline Clipped(const Outline& shape, const Outline& outline) {
  Outline kept = shape, cut;
  // Cut along each side of `outline` in turn, keeping what lies to its left; the two lists take turns.
  for (std::size_t side = 0; side < outline.size() && !kept.empty(); ++side) {
    const glm::dvec2 start(outline[side]), way = glm::dvec2(outline[(side + 1) % outline.size()]) - start;
    const auto inside = [&](Vec2 point) { return Cross(way, glm::dvec2(point) - start); };
    cut.clear();
    for (std::size_t index = 0; index < kept.size(); ++index) {
      const Vec2 from = kept[index], to = kept[(index + 1) % kept.size()];
      const double from_inside = inside(from), to_inside = inside(to);
      if (from_inside >= 0) cut.push_back(from);
      if ((from_inside < 0) != (to_inside < 0))
        cut.push_back(
            Vec2(glm::mix(glm::dvec2(from), glm::dvec2(to), from_inside / (from_inside - to_inside))));
    }
    kept.swap(cut);
  }
  return kept;
}

Outline Inside(const Outline& outline, const Rect& rect) {
  return Clipped(outline, {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
}

float Area(const Outline& outline) {
  double twice = 0;
  for (std::size_t index = 0; index < outline.size(); ++index)
    twice += Cross(glm::dvec2(outline[index]), glm::dvec2(outline[(index + 1) % outline.size()]));
  return static_cast<float>(std::abs(twice) / 2);
}

}  // namespace tilva
