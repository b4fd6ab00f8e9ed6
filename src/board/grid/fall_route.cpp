#include "board/grid/fall_route.h"

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

bool IsFree(const Cell* square) {
  return square && !square->block && square->IsPlayable() && !square->IsOccupied();
}

/// Whether nothing can ever reach `square` from straight above.
bool IsShutOff(const Cell& square, Vec2i side, Sliding sliding) {
  for (const Cell* above = square.Neighbour(step::kUp); above; above = above->Neighbour(step::kUp)) {
    if (!above->active) return true;
    if (above->mask) continue;
    const bool chained = sliding == Sliding::kAsPiecesDo && above->top && above->top->HoldsItsCell();
    // A chain without a piece shuts off only the column on the left.
    if (chained && (side == step::kLeft || above->block)) return true;
    if (above->block) return above->block->IsObstacle();
  }
  return false;
}

/// The square beside `blocked` that a piece above it slides into; or null.
Cell* Slope(const CellMatrix& grid, const Cell& blocked, Sliding sliding) {
  if (sliding == Sliding::kNever) return nullptr;
  for (const Vec2i& side : {step::kLeft, step::kRight}) {
    Cell* beside = grid.Find(blocked.coordinate + side);
    if (IsFree(beside) && IsShutOff(*beside, side, sliding)) return beside;
  }
  return nullptr;
}

}  // namespace

Cell* NextInFall(const Cell& from, Sliding sliding) {
  const CellMatrix& grid = from.grid();
  Cell* below = grid.Find(from.coordinate + step::kDown);
  if (!below || below->IsOccupied()) return nullptr;
  if (below->active && below->mask) {
    while (below && below->mask) below = below->Neighbour(step::kDown);
    return IsFree(below) ? below : nullptr;
  }
  return below->active && !below->block ? below : Slope(grid, *below, sliding);
}

}  // namespace tilva
