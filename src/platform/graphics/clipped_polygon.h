#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "platform/sdl_support.h"

namespace tilva {

/// Appends the part of the convex polygon `corners`, given in turn and sixteen at most, that lies inside
/// `rect`, as the triangles of a fan. Its texture coordinates and colours go along with its corners, as the
/// driver would spread them.
void AddInside(std::span<const SDL_Vertex> corners, const Rect& rect, std::vector<SDL_Vertex>& triangles);

}  // namespace tilva
