#pragma once

#include "tests/support/board.h"

namespace tilva {

/// Strikes a square of the bottom row, and no other, as a match of `colour` would.
inline void MatchBelow(Vec2i at, BlockType colour) {
  const Vec2i below[] = {at + step::kDown};
  TheBoard().TriggerNeighbor(below, IdOf(colour));
}

/// Hits the piece of a square as a special piece would.
inline void Blast(Board& board, Vec2i at, int times = 1) {
  while (times-- > 0) board.Piece(at).Triggered();
}

/// Spends a move that touches nothing.
inline void PassMove(Board& board) {
  TheBoard().SubControls();
  board.Settle();
}

}  // namespace tilva
