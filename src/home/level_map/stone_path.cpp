/*
 * Walks a Catmull-Rom curve through the points in short steps and lays a stone sprite whenever
 * enough length has built up since the last, holding it back while an inner point is near.
 */
#include "home/level_map/stone_path.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"

namespace tilva {
namespace {

constexpr float kStoneSpacing = 78;
/// Stones keep this far from a stop's middle.
constexpr float kStoneClearance = 96;
constexpr int kSamples = 40;

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return .5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace

void AddStonePath(Object& parent, const std::vector<Vec2>& points) {
  Object& stones = parent.AddChild("Path");
  // Starts full, so the first sample may already take a stone.
  float since_last = kStoneSpacing;
  // Each piece of curve needs a neighbour on both sides, so fewer than four points lay nothing.
  for (size_t segment = 1; segment + 2 < points.size(); ++segment) {
    Vec2 before = points[segment];
    for (int sample = 1; sample <= kSamples; ++sample) {
      const Vec2 at = CatmullRom(points[segment - 1], points[segment], points[segment + 1],
                                 points[segment + 2], static_cast<float>(sample) / kSamples);
      since_last += glm::distance(before, at);
      before = at;
      if (since_last < kStoneSpacing) continue;
      const bool near_stop = std::ranges::any_of(points.begin() + 1, points.end() - 1, [&](Vec2 stop) {
        return glm::distance(stop, at) < kStoneClearance;
      });
      // The length is kept, so the stone goes to the first sample outside the clearance.
      if (near_stop) continue;
      since_last = 0;
      AddSprite(stones, "stone", "level_map/stone").object().At(at.x, at.y);
    }
  }
}

}  // namespace tilva
