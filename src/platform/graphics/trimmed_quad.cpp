#include "platform/graphics/trimmed_quad.h"

#include <algorithm>

namespace tilva {
namespace {

/// In window pixels: a quad further than this from a parallelogram is left as it is.
constexpr float kSkew = .01f;
/// Of its picture, from 0 to 1 squared: a quad that reads less than this is left as it is.
constexpr float kLeastPictureArea = 1e-9f;

/// The part of its picture, from 0 to 1, that a quad reads.
Rect PartOf(const Quad& quad) {
  Rect part{quad[0].uv, quad[0].uv};
  for (const auto& corner : quad) part = part.Including(corner.uv);
  return part;
}

/// Whether each corner of `quad` reads a corner of `part`, as one with its picture upright in it does.
bool IsUpright(const Quad& quad, const Rect& part) {
  const auto on_side = [&part](Vec2 uv) {
    return (uv.x == part.min.x || uv.x == part.max.x) && (uv.y == part.min.y || uv.y == part.max.y);
  };
  return std::ranges::all_of(quad, [&](const auto& corner) { return on_side(corner.uv); });
}

/// Where in the window each point of a picture lies that an upright parallelogram shows.
struct PictureInWindow {
  Rect part;
  Vec2 origin;
  Vec2 u_step;
  Vec2 v_step;

  Vec2 At(Vec2 uv) const { return origin + u_step * (uv.x - part.min.x) + v_step * (uv.y - part.min.y); }
};

/// None unless `quad`, upright on `part`, is a parallelogram.
std::optional<PictureInWindow> Placed(const Quad& quad, const Rect& part) {
  const auto at = [&quad](Vec2 uv) {
    return std::ranges::find_if(quad, [uv](const auto& corner) { return corner.uv == uv; });
  };
  const auto origin = at(part.min), along_u = at({part.max.x, part.min.y}),
             along_v = at({part.min.x, part.max.y}), across = at(part.max);
  if (origin == quad.end() || along_u == quad.end() || along_v == quad.end() || across == quad.end())
    return std::nullopt;
  const PictureInWindow placed{part, origin->position, (along_u->position - origin->position) / part.size().x,
                               (along_v->position - origin->position) / part.size().y};
  if (glm::length(placed.At(part.max) - across->position) > kSkew) return std::nullopt;
  return placed;
}

}  // namespace

bool HasOneColour(const Quad& quad) {
  return std::ranges::all_of(quad, [&quad](const auto& corner) { return corner.color == quad[0].color; });
}

std::optional<Quad> Trimmed(const Quad& quad, const Rect& shown) {
  const Rect part = PartOf(quad);
  const Rect kept = part.Intersection(shown);
  // Most quads show all of their part, which needs no closer look.
  if (kept == part) return quad;
  if (!IsUpright(quad, part) || !HasOneColour(quad) || part.empty()) return quad;
  if (kept.empty()) return std::nullopt;
  const std::optional<PictureInWindow> placed = Placed(quad, part);
  if (!placed) return quad;

  Quad trimmed = quad;
  for (auto& corner : trimmed) {
    const Vec2 uv{corner.uv.x == part.min.x ? kept.min.x : kept.max.x,
                  corner.uv.y == part.min.y ? kept.min.y : kept.max.y};
    corner.position = placed->At(uv);
    corner.uv = uv;
  }
  return trimmed;
}

std::optional<std::vector<DrawList::Vertex>> Outlined(const Quad& quad, const Outline& outline) {
  if (!HasOneColour(quad)) return std::nullopt;
  // A flat picture's points go to the window by one affine map, which three corners give and the fourth
  // must follow.
  const auto& [first, second, third, fourth] = std::tie(quad[0], quad[1], quad[2], quad[3]);
  const Vec2 u_way = second.uv - first.uv, v_way = third.uv - first.uv;
  if (std::abs(u_way.x * v_way.y - u_way.y * v_way.x) < kLeastPictureArea) return std::nullopt;
  const Transform to_window =
      Transform{second.position - first.position, third.position - first.position, first.position} *
      Transform{u_way, v_way, first.uv}.Inverse();
  const auto at = [&to_window](Vec2 uv) { return to_window.Point(uv); };
  if (glm::length(at(fourth.uv) - fourth.position) > kSkew) return std::nullopt;
  std::vector<DrawList::Vertex> corners;
  for (const Vec2& uv : Clipped({first.uv, second.uv, third.uv, fourth.uv}, outline))
    corners.push_back({at(uv), first.color, uv});
  return corners;
}

}  // namespace tilva
