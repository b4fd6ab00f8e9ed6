#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// A convex polygon, its corners in turn, each turn to the left (with y up; to the right with y down).
using Outline = std::vector<Vec2>;

/// The smallest convex polygon round `points`, with no corner on a straight side.
Outline ConvexHull(std::vector<Vec2> points);

/// A convex polygon of at most `corners` corners round `outline`: sides go, their neighbours meeting beyond
/// them, wherever that adds least.
Outline Loosened(Outline outline, std::size_t corners);

/// `outline` with each side moved out so that it holds every point less than `reach` away along each axis
/// from a point inside it.
Outline Grown(const Outline& outline, float reach);

/// The part of the polygon `shape`, convex or not, inside `outline`.
Outline Clipped(const Outline& shape, const Outline& outline);

/// The part of `outline` inside `rect`.
Outline Inside(const Outline& outline, const Rect& rect);

float Area(const Outline& outline);

}  // namespace tilva
