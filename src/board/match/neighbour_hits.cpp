/*
 * Carries a match to the squares beside it. The neighbours are gathered without repeats, then each
 * exposed cover or piece is struck; only the under-layer and piece route is given the colour.
 */
#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

/// What a match beside `square` reaches: its cover, or the piece if no cover is in the way; or nothing.
Block* ExposedOn(const Cell& square) {
  if (!square.IsPlayable()) return nullptr;
  if (Block* cover = square.top) {
    // A cover that only skills trigger shields the piece beneath; one that is merely not hittable
    // lets the hit through.
    if (cover->onlySkillTrigger) return nullptr;
    if (cover->IsHittable()) return cover;
  }
  Block* piece = square.block;
  return piece && piece->IsHittable() && !piece->onlySkillTrigger ? piece : nullptr;
}

template <class T>
bool AddIfNew(std::vector<T*>& seen, T* item) {
  if (std::ranges::find(seen, item) != seen.end()) return false;
  seen.push_back(item);
  return true;
}

}  // namespace

void Developer::TriggerNeighbor(std::span<const Vec2i> removed, int colour) {
  std::vector<Cell*> neighbours;
  for (const Vec2i& at : removed) {
    for (const Vec2i& side : step::kNeighbours) {
      if (Cell* square = cellMatrix->Find(at + side)) AddIfNew(neighbours, square);
    }
  }
  std::vector<Block*> struck;
  for (const Cell* square : neighbours) {
    // Looked up just before its strike, so it sees what earlier strikes changed.
    Block* target = ExposedOn(*square);
    // A `once` target found on several squares is struck a single time per call; others are struck
    // for each square.
    if (!target || (target->once && !AddIfNew(struck, target))) continue;
    if (target->layerType == LayerType::Top) {
      target->Triggered();
    } else {
      target->ColorTrigger(colour);
    }
  }
}

}  // namespace tilva
