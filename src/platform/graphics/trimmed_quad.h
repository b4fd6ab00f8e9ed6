#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/graphics/convex_outline.h"

namespace tilva {

/// Four corners in turn, as the painter gives a rectangle of a picture.
using Quad = std::array<DrawList::Vertex, 4>;

/// Whether all four corners have the same colour, as those of most quads do.
bool HasOneColour(const Quad& quad);

/// `quad` cut down to where it shows `shown`, a part of its picture from 0 to 1: a software driver pays
/// as much for a clear pixel as for any other. None if it shows nothing of it. A quad that is not a
/// parallelogram with its picture upright in it, or whose corners differ in colour, comes back whole.
std::optional<Quad> Trimmed(const Quad& quad, const Rect& shown);

/// The corners, in turn, of the part of `quad` that shows `outline`, a convex part of its picture from 0 to
/// 1: fewer than three if it shows none of it. None if its corners differ in colour, or its picture does not
/// lie flat in it, each point going to the window by the map that its corners give.
std::optional<std::vector<DrawList::Vertex>> Outlined(const Quad& quad, const Outline& outline);

}  // namespace tilva
