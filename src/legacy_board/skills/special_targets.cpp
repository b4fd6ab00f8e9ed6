// The cells that a potion rack's flights turn into new "NXN" pieces, which the specials claim as they choose
// them.

#include "legacy_board/core/board_cells.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"

namespace tilva::legacy::Ulti {
namespace {

using namespace board_cells;

// List A or B is full past this many cells of a row.
constexpr size_t kTopRowLimit = 6;
constexpr int kHighestColour = 5;

bool Marked(const Grid<char>& marks, int x, int y) { return marks.Contains(x, y) && marks.at(x, y); }
void Mark(Grid<char>& marks, Vec2 cell) {
  const int x = static_cast<int>(cell.x);
  const int y = static_cast<int>(cell.y);
  if (marks.Contains(x, y)) marks.at(x, y) = true;
}

}  // namespace

Vec2 GetListTopObj(LegacyLevel& level) {
  const Board board = BoardExtent(level);
  Positions top, lower;
  for (int x = board.rows - 1; x >= 0; --x) {
    for (int y = board.cols - 1; y >= 0; --y) {
      if (Marked(level.skillManager->XNArray, x, y) || !HasFloorKey(level, x, y, "X")) continue;
      const Obj* piece = PieceAt(level, x, y);
      if (piece != nullptr &&
          (piece->data.kind() == kinds::kAnchor || IsSpecial(*piece) || piece->data.type > kHighestColour)) {
        continue;
      }
      (x == board.rows - 1 ? top : lower).push_back(Cell(x, y));
      if (top.size() > kTopRowLimit || lower.size() > kTopRowLimit) break;
    }
  }
  Positions& from = top.empty() ? lower : top;
  if (from.empty()) return kNoTarget;
  const Vec2 cell = UpsetArr(from).front();
  Mark(level.skillManager->XNArray, cell);
  return cell;
}

}  // namespace tilva::legacy::Ulti
