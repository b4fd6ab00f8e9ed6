/*
 * Searches the grid once for each family, special pieces first, and stops after the first search
 * that finds a place. The result is empty when no colour piece is idle.
 */
#include "board/specials/gift_places.h"

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

// Accepts null, so a neighbour can be passed in without a check of its own.
bool HoldsIdle(const Cell* square, PieceFamily family) {
  return square && square->IsPlayable() && square->block && square->block->kind().family == family &&
         square->block->IsIdle();
}

}  // namespace

std::vector<Cell*> PlacesForGift(const CellMatrix& grid) {
  std::vector<Cell*> places;
  for (const PieceFamily beside : {PieceFamily::kSpecial, PieceFamily::kObstacle}) {
    for (const Cell* square : grid.cells()) {
      if (!HoldsIdle(square, beside)) continue;
      for (const Vec2i& side : step::kNeighbours) {
        if (HoldsIdle(square->Neighbour(side), PieceFamily::kColour))
          places.push_back(square->Neighbour(side));
      }
    }
    if (!places.empty()) return places;
  }
  for (Cell* square : grid.cells()) {
    if (HoldsIdle(square, PieceFamily::kColour)) places.push_back(square);
  }
  return places;
}

}  // namespace tilva
