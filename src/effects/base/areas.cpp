/*
 * Gathers squares for area and line effects and carries out a bomb's blast. The blast reserves and
 * hits its whole area first, putting special pieces aside, and sets those off only afterwards.
 */
#include "effects/base/areas.h"

#include "board/grid/cell_matrix.h"
#include "board/specials/cell_hit.h"
#include "board/specials/skill_blocks.h"
#include "effects/base/reserved_cells.h"

namespace tilva {
namespace {

constexpr float kChainSpacing = .1f;

}  // namespace

std::vector<Cell*> SquareAround(const CellMatrix& grid, Vec2i centre, int reach) {
  std::vector<Cell*> squares;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Places off the grid are skipped: around a corner, a reach of 2 yields at most 9 squares
      // instead of 25.
      Cell* square = grid.Find(centre + Vec2i{x, y});
      if (square != nullptr && square->IsPlayable()) squares.push_back(square);
    }
  }
  return squares;
}

std::vector<Cell*> LineFrom(const CellMatrix& grid, Vec2i first, Vec2i step) {
  std::vector<Cell*> squares;
  // A first place off the grid gives an empty list.
  for (Cell* square = grid.Find(first); square != nullptr; square = square->Neighbour(step)) {
    squares.push_back(square);
  }
  return squares;
}

void BlastSquare(const CellMatrix& grid, Vec2i centre, int reach, ReservedCells& reserved) {
  std::vector<Block*> caught;
  CellHitter hitter(hit_rule::kBomb, [&](Block& target) {
    target.IsSpecial() ? caught.push_back(&target) : target.Triggered();
  });
  for (Cell* square : SquareAround(grid, centre, reach)) {
    reserved.Reserve(*square);
    hitter.Hit(*square);
  }

  // Rockets and colour balls take a turn without waiting for it.
  float delay = 0;
  // The delays grow by one spacing each: 0.1 seconds for the first special piece, 0.2 for the
  // second, 0.3 for the third.
  for (Block* special : caught) {
    delay += kChainSpacing;
    DelayPropellerOrBomb(*special, delay);
    special->Triggered();
  }
}

}  // namespace tilva
