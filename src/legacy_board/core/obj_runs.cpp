// The runs of one colour that continue a line through a cell.

#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// Matches pass through a cell that has no cover, or one whose table lets them.
bool MatchesPass(LegacyLevel& level, int row, int col) {
  const TopObj* cover = level.topGeneration->At(row, col);
  return cover == nullptr || TopFlag(cover->top.Key, static_cast<int>(DataGameTopType::b_DownMatch));
}

}  // namespace

// Steps away from `at`, whose x is the row and y the column, and returns the matching pieces
// nearest first. The piece standing on `at` is never part of the run. From (3, 4) with a step of
// -1 in the column, matches at columns 3 and 2 and another colour at 1 give {(3, 3), (3, 2)}. One
// of the two steps must be nonzero, or the loop would stay on one cell.
std::vector<Obj*> Obj::Walk(Vec2 at, int type, bool typeY, int row_step, int col_step) const {
  std::vector<Obj*> run;
  const int row = static_cast<int>(at.x);
  const int col = static_cast<int>(at.y);
  const ObjGeneration* board = ownLevel().objGeneration;
  const GridGeneration* grid = ownLevel().gridGeneration;
  if (!MatchesPass(ownLevel(), row, col)) return run;
  for (int r = row + row_step, c = col + col_step; board->objArray.Contains(r, c);
       r += row_step, c += col_step) {
    // The cell that the asking piece would leave never counts.
    if ((row_step == 0 && c == data.col()) || (col_step == 0 && r == data.row())) break;
    Obj* piece = board->At(r, c);
    // The first cell that fails ends the run, so its pieces are always contiguous. A special fails
    // whatever its type, and with `typeY` so does a piece in any state but None.
    if (piece == nullptr || piece->data.type != type || piece->data.skillType != SkillType::None ||
        grid->CheckFloorNull(r, c) || (typeY && piece->data.objState != ObjState::None) ||
        !MatchesPass(ownLevel(), r, c)) {
      break;
    }
    run.push_back(piece);
  }
  return run;
}

std::vector<Obj*> Obj::GetLeft(Vec2 at, int type, bool typeY) const { return Walk(at, type, typeY, 0, -1); }
std::vector<Obj*> Obj::GetRight(Vec2 at, int type, bool typeY) const { return Walk(at, type, typeY, 0, 1); }
// Rows count upwards from the bottom, so the top run goes by +1 and the bottom run by -1.
std::vector<Obj*> Obj::GetTop(Vec2 at, int type, bool typeY) const { return Walk(at, type, typeY, 1, 0); }
std::vector<Obj*> Obj::GetBot(Vec2 at, int type, bool typeY) const { return Walk(at, type, typeY, -1, 0); }

std::vector<Obj*> Obj::GetRow(Vec2 at, int type, Obj* bonus, bool typeY) const {
  const auto left = GetLeft(at, type, typeY);
  const auto right = GetRight(at, type, typeY);
  // With no neighbour on either side `bonus` is dropped too, so it never comes back as a line of
  // its own.
  if (left.empty() && right.empty()) return {};
  return Ulti::ListPlus(left, right, bonus);
}

std::vector<Obj*> Obj::GetCol(Vec2 at, int type, Obj* bonus, bool typeY) const {
  const auto above = GetTop(at, type, typeY);
  const auto below = GetBot(at, type, typeY);
  if (above.empty() && below.empty()) return {};
  return Ulti::ListPlus(above, below, bonus);
}

}  // namespace tilva::legacy
