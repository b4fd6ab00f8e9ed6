#include "board_elements/colour_boxes/mystery_block.h"

#include <algorithm>
#include <array>
#include <optional>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"

namespace tilva {
namespace {

/// The lowest id among equals; none on a board without a free colour piece.
std::optional<int> CommonestColour(const CellMatrix& grid) {
  std::array<int, kColourCount> counts{};
  for (const Cell* square : grid.cells()) {
    if (Developer::IsBasicBlock(*square)) ++counts[square->block->id - 1];
  }
  const auto most = std::ranges::max_element(counts);
  if (*most == 0) return std::nullopt;
  return most - counts.begin() + 1;
}

}  // namespace

void MysteryBlock::ColorTrigger(int) {
  --hp;
  CountForGoal(*this);
  ShowSparkles(position());
  if (hp > 0) return Animate("Hit");
  if (const std::optional<int> colour = CommonestColour(*masterCellMatrix)) {
    TheBoard().effects->Mystery(position(), coordinate, *colour);
  }
  ShowBreaking(position(), material::kLilac);
  Retire(*this);
  Destroy();
}

}  // namespace tilva
