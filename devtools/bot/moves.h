#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Developer;

/// A drag from one square onto another, or a tap when the two are the same.
struct Move {
  Vec2i from;
  Vec2i to;
  float worth = 0;
};

/// Every move that a board at rest allows, the best for its goals first. It looks no further than the move
/// itself: not at cascades, and never at what will drop.
std::vector<Move> RankMoves(const Developer& board);

}  // namespace tilva
