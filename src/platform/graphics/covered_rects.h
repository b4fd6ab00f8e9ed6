#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// An upright rectangle that a frame draws, in window pixels.
struct DrawnRect {
  Rect rect;
  /// The part of it that hides all that was drawn before it: all of it when it is opaque, and empty when it
  /// lets something through everywhere.
  Rect hiding;
};

/// What is left to draw of one of the rectangles.
struct LeftOver {
  static constexpr int kMostPieces = 12;

  int index;
  /// None if nothing of it shows.
  int piece_count = 0;
  std::array<Rect, kMostPieces> pieces;
};

/// Finds the rectangles of `drawn`, given in the order in which they are drawn, that the hiding parts of ones
/// drawn after them hide wholly, or, if they are large, in large part: a software driver pays as much for a
/// hidden pixel as for any other. The pieces meet on the edges of pixels, so that each pixel that still shows
/// is drawn by one of them, as it was before. `left_overs` comes in the order of `drawn`.
void FindCovered(std::span<const DrawnRect> drawn, std::vector<LeftOver>& left_overs);

}  // namespace tilva
