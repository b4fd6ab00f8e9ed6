#include "platform/graphics/trimmed_quad.h"

#include <algorithm>

namespace tilva {
namespace {

/// In window pixels: a quad further than this from a parallelogram is left as it is.
constexpr float kSkew = .01f;

}  // namespace

bool HasOneColour(const Quad& quad) {
  return std::ranges::all_of(quad, [&quad](const auto& corner) { return corner.color == quad[0].color; });
}

std::optional<Quad> Trimmed(const Quad& quad, const Rect& shown) {
  Rect part{quad[0].uv, quad[0].uv};
  for (const auto& corner : quad) part = part.Including(corner.uv);
  const Rect kept = part.Intersection(shown);
  // Most quads show all of their part, which needs no closer look.
  if (kept == part) return quad;

  const auto on_side = [&part](Vec2 uv) {
    return (uv.x == part.min.x || uv.x == part.max.x) && (uv.y == part.min.y || uv.y == part.max.y);
  };
  const bool upright = std::ranges::all_of(quad, [&](const auto& corner) { return on_side(corner.uv); });
  if (!upright || !HasOneColour(quad) || part.empty()) return quad;
  if (kept.empty()) return std::nullopt;

  const auto at = [&quad](Vec2 uv) {
    return std::ranges::find_if(quad, [uv](const auto& corner) { return corner.uv == uv; });
  };
  const auto origin = at(part.min), along_u = at({part.max.x, part.min.y}),
             along_v = at({part.min.x, part.max.y}), across = at(part.max);
  if (origin == quad.end() || along_u == quad.end() || along_v == quad.end() || across == quad.end())
    return quad;
  const Vec2 u_step = (along_u->position - origin->position) / part.size().x;
  const Vec2 v_step = (along_v->position - origin->position) / part.size().y;
  const Vec2 far_corner = origin->position + u_step * part.size().x + v_step * part.size().y;
  if (glm::length(far_corner - across->position) > kSkew) return quad;

  Quad trimmed = quad;
  for (auto& corner : trimmed) {
    const Vec2 uv{corner.uv.x == part.min.x ? kept.min.x : kept.max.x,
                  corner.uv.y == part.min.y ? kept.min.y : kept.max.y};
    corner.position = origin->position + u_step * (uv.x - part.min.x) + v_step * (uv.y - part.min.y);
    corner.uv = uv;
  }
  return trimmed;
}

}  // namespace tilva
