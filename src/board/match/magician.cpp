/*
 * Tests whether one more piece would complete a match, by comparing the squares round it with a
 * table of offsets. One pattern held entirely by the colour is enough.
 */
#include "board/match/magician.h"

#include <algorithm>
#include <vector>

#include "board/grid/cell.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

/// Each is the offsets of the other pieces of a match.
const std::vector<Vec2i> kMatchs[] = {
    {{-1, 0}, {-1, 1}, {0, 1}}, {{1, 0}, {0, 1}, {1, 1}}, {{-1, 0}, {-1, -1}, {0, -1}},
    {{1, 0}, {1, -1}, {0, -1}}, {{-1, 0}, {-2, 0}},       {{1, 0}, {2, 0}},
    {{0, -1}, {0, -2}},         {{-1, 0}, {1, 0}},        {{0, 1}, {0, 2}},
    {{0, -1}, {0, 1}},
};

}  // namespace

// The piece on `square` itself is not looked at, so it may be empty.
bool Magician::CompletesMatch(const Cell& square, int colour, bool (*counts)(const Cell&)) {
  const auto holds_colour = [&](Vec2i offset) {
    const Cell* other = square.Neighbour(offset);
    // `counts` runs before the piece is read, so it must refuse squares without one.
    return other && counts(*other) && other->block->id == colour;
  };
  return std::ranges::any_of(kMatchs,
                             [&](const auto& pattern) { return std::ranges::all_of(pattern, holds_colour); });
}

}  // namespace tilva
