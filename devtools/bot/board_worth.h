#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Block;
class Cell;
class Developer;

/// What clearing each part of a board would do for its goals, judged from what a player can see. One goal
/// piece of a colour is worth about 1.
class BoardWorth {
 public:
  explicit BoardWorth(const Developer& board);

  /// Of a special piece's blast over `box`, whose corners may lie off the grid.
  float OfBlast(Vec2i from, Vec2i to) const;
  /// Of the one square that a propeller would most usefully fly to.
  float OfBestTarget() const;
  /// Of removing pieces of `colour` from `squares`, with the hits on what lies beside them.
  float OfMatch(std::span<const Vec2i> squares, int colour) const;

 private:
  float OfPiece(const Block* piece) const;
  float OfColourAt(const Cell& square, int colour) const;
  float OfHit(const Cell& square) const;
  bool IsWantedByReceiver(int colour) const;

  const Developer& board_;
  /// By the squares' ids: what emptying one does for a creature above it; whether a bullet from it would hit.
  std::vector<float> clearance_;
  std::vector<bool> under_building_;
};

}  // namespace tilva
