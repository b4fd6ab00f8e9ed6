// The cell checks, blast shapes and spreads of the older board, in cells of the board.

#include "legacy_board/core/board_geometry.h"

#include <algorithm>

#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_cells.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy::Ulti {
namespace {

using namespace board_cells;

// Steps are (row, column), so `x` moves between rows. These are the cells that touch a cell,
// corners included and the cell itself left out.
constexpr Vec2i kEight[] = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};
// The ring two cells out. With `kEight` it makes the 5 by 5 block round a cell, less its centre: 8
// + 16 = 24 cells.
constexpr Vec2i kOuterSixteen[] = {{-2, 2}, {-1, 2},  {0, 2},  {1, 2},   {2, 2},   {-2, 1}, {2, 1},  {-2, 0},
                                   {2, 0},  {-2, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}};
// Below, above, left, right: row numbers grow upwards. The answers of `Around` come in this order.
constexpr Vec2i kFour[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// `height` counts the rows and `width` the columns, so a row is tested against `height`.
Size BoardSize(const LegacyLevel& level) { return level.levelManager->GribVisibleSize; }
bool HasDown(const LegacyLevel& level, int x, int y) { return DownAt(level, x, y) != nullptr; }
bool HasTile(const LegacyLevel& level, int x, int y) { return !level.gridGeneration->CheckFloorNull(x, y); }

// Collects the pieces at the given steps from `obj`, in the order of the steps. With `keep_type`
// only those of the type of `obj` stay.
template <class Offsets>
Pieces Around(const LegacyLevel& level, const Obj& obj, const Offsets& offsets, bool keep_type) {
  Pieces found;
  for (const Vec2i& step : offsets) {
    const int x = obj.data.row() + step.x;
    const int y = obj.data.col() + step.y;
    // True means that a piece is there, despite the name. It also covers the board's edge and the
    // missing tile, so `piece` can be used below without a null test.
    if (!CheckCandyNull(level, x, y)) continue;
    Obj* piece = PieceAt(level, x, y);
    if (!keep_type || piece->data.type == obj.data.type) found.push_back(piece);
  }
  return found;
}

}  // namespace

bool OnBoard(const LegacyLevel& level, int x, int y) {
  const Size size = BoardSize(level);
  return x >= 0 && y >= 0 && x < size.height && y < size.width;
}

// Whether a blast reaches the cell; the area functions that answer positions filter with it. An
// empty cell counts if it has a down object, since the blast can still act on that.
bool CheckGroudHVT_Skill(const LegacyLevel& level, int x, int y, int) {
  if (!OnBoard(level, x, y)) return false;
  const Obj* piece = PieceAt(level, x, y);
  // This comes before the cover test, so a cell with neither a piece nor a down object is refused
  // even when a cover lies on it.
  if (!HasDown(level, x, y) && piece == nullptr) return false;
  // A cover that skills can remove makes the cell reachable whatever the piece below it allows.
  // Any other cover leaves the decision to the piece.
  if (const TopObj* cover = CoverAt(level, x, y);
      cover && TopFlag(cover->top.Key, static_cast<int>(DataGameTopType::b_RemoveBySkill))) {
    return true;
  }
  return piece == nullptr || piece->data.b_RemoveBySkill;
}

bool CheckObjNull_Skill(const LegacyLevel& level, int x, int y, int) {
  return OnBoard(level, x, y) && PieceAt(level, x, y) != nullptr;
}
bool CheckObjNull_T_Skill(const LegacyLevel& level, int x, int y, int) { return OnBoard(level, x, y); }

// True when a tiled cell on the board holds a piece. A nonzero `isCandy` also refuses types 7 to
// 98: type 6 and type 99 pass, type 7 does not.
bool CheckCandyNull(const LegacyLevel& level, int x, int y, int isCandy) {
  if (!OnBoard(level, x, y) || !HasTile(level, x, y)) return false;
  const Obj* piece = PieceAt(level, x, y);
  if (piece == nullptr) return false;
  return isCandy == 0 || piece->data.type < 7 || piece->data.type > 98;
}

bool CheckObjNull_Down(const LegacyLevel& level, int x, int y, int) {
  return OnBoard(level, x, y) && HasDown(level, x, y);
}
bool CheckObjNull_Top(const LegacyLevel& level, int x, int y, int) {
  return OnBoard(level, x, y) && CoverAt(level, x, y) != nullptr;
}
// False off the board too, so a true answer also proves that the cell is on it.
bool isDownNull(const LegacyLevel& level, int x, int y, int) {
  return OnBoard(level, x, y) && !HasDown(level, x, y);
}

// False off the board, so a false answer alone does not prove that there is a floor. `SpreadCells`
// asks `isDownNull` first for this reason.
bool isFloorNull(const LegacyLevel& level, int x, int y) {
  if (!OnBoard(level, x, y)) return false;
  const FloorObj* tile = level.gridGeneration->floorObjArray.at(x, y).get();
  return tile == nullptr || tile->floor.kind == kinds::kOutside;
}

// True when nothing in the cell stands in the way of a spread: no piece, or one whose kind is not
// in the list below.
bool CheckObjIsNoRemove(const LegacyLevel& level, int x, int y) {
  const Obj* piece = PieceAt(level, x, y);
  if (piece == nullptr) return true;
  constexpr ObjKind kKept[] = {kinds::kMail,      kinds::kHat, kinds::kSpreader,
                               PieceKind("NNG1"), kinds::kUfo, kinds::kGrower};
  return std::ranges::find(kKept, piece->data.kind()) == std::end(kKept);
}

bool checktopXN(const LegacyLevel& level, int col) { return findeTopNXN(level, 0, col); }

// Searches the column from `row` upwards, `row` included. `checktopXN` starts at 0 and so covers
// the whole column.
bool findeTopNXN(const LegacyLevel& level, int row, int col) {
  for (int x = row; x < BoardSize(level).height; ++x) {
    if (const Obj* piece = PieceAt(level, x, col); piece && piece->data.kind() == kinds::kAnchor) return true;
  }
  return false;
}

bool findeTopNQW(const LegacyLevel& level, int row, int col) {
  for (int x = row; x < BoardSize(level).height; ++x) {
    if (const Obj* piece = PieceAt(level, x, col); piece && piece->data.kind() == kinds::kFrog) return true;
  }
  return false;
}

bool checkRewu(const std::vector<std::string>& list, const std::string& key) {
  return std::ranges::find(list, key) != list.end();
}

// Colour crates match by family, whatever their full key; the other keys must match exactly.
bool isNotFly(const std::string& key) {
  static const std::vector<std::string_view> kKeys = {
      "NDC1", "NJD",  "NCX",  "NNT",  "NNT2",  "NDL1",   "NCD1",  "NCD2",  "NCD3",   "NCD4", "NCD5", "NMBMAX",
      "NTM",  "NBP",  "NBQL", "NNW",  "NPIG",  "NPANZI", "NST1",  "NHP1",  "NWK",    "NTS",  "NTS1", "NHTOP",
      "NDJ1", "NDJ2", "NDJ3", "NDJ4", "NXDJ1", "NXDJ2",  "NXDJ3", "NXDJ4", "NZHUA1", "NYS"};
  return PieceKind(key).Is(Family::ColourCrate) || std::ranges::find(kKeys, key) != kKeys.end();
}

bool checkFind(const Obj*, const void*, int, int) { return false; }

// The starting cell comes first and is not tested. The rest follow outwards in pairs, left before
// right, so the order can serve as the order of a spreading blast: from column 2 on a board 5 wide
// it is 2, 1, 3, 0, 4.
Positions GetObjLittleH_Skill_Pos(const LegacyLevel& level, int x, int y) {
  Positions cells{Cell(x, y)};
  // Counting to the full width reaches both edges from any column. Steps past an edge are refused
  // by the cell test, and a refused cell does not stop the cells behind it.
  for (int k = 1; k <= BoardSize(level).width; ++k) {
    if (CheckGroudHVT_Skill(level, x, y - k)) cells.push_back(Cell(x, y - k));
    if (CheckGroudHVT_Skill(level, x, y + k)) cells.push_back(Cell(x, y + k));
  }
  return cells;
}

Positions GetObjLittleV_Skill_Pos(const LegacyLevel& level, int x, int y) {
  Positions cells{Cell(x, y)};
  for (int k = 1; k <= BoardSize(level).height; ++k) {
    if (CheckGroudHVT_Skill(level, x - k, y)) cells.push_back(Cell(x - k, y));
    if (CheckGroudHVT_Skill(level, x + k, y)) cells.push_back(Cell(x + k, y));
  }
  return cells;
}

// Up to 24 cells, the nearer ring first. The centre is left out, so a caller that needs it must
// add it.
Positions GetObjGround_L_Skill_Pos(const LegacyLevel& level, int x, int y) {
  Positions cells;
  const auto add = [&](Vec2i step) {
    if (CheckGroudHVT_Skill(level, x + step.x, y + step.y)) cells.push_back(Cell(x + step.x, y + step.y));
  };
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : kOuterSixteen) add(step);
  return cells;
}

// The piece's row and the rows on both sides of it, its own cell included if it passes the test.
// In row 0 only rows 0 and 1 remain.
Positions GetObjBigH_Skill(const LegacyLevel& level, const Obj& obj) {
  Positions cells;
  for (int x = obj.data.row() - 1; x <= obj.data.row() + 1; ++x) {
    if (x < 0 || x >= BoardSize(level).height) continue;
    for (int y = 0; y < BoardSize(level).width; ++y) {
      if (CheckGroudHVT_Skill(level, x, y)) cells.push_back(Cell(x, y));
    }
  }
  return cells;
}

Positions GetObjBigV_Skill(const LegacyLevel& level, const Obj& obj) {
  Positions cells;
  for (int y = obj.data.col() - 1; y <= obj.data.col() + 1; ++y) {
    if (y < 0 || y >= BoardSize(level).width) continue;
    for (int x = 0; x < BoardSize(level).height; ++x) {
      if (CheckGroudHVT_Skill(level, x, y)) cells.push_back(Cell(x, y));
    }
  }
  return cells;
}

// Grows the area by one cell round (x, y). Accepted cells go into `objListAll`, which keeps later
// calls from adding them again, and the answer holds just the new ones, from which the next ring
// grows.
Positions FindeGroudT9_9(const LegacyLevel& level, Positions& objListAll, int x, int y) {
  Positions added;
  for (const Vec2i& step : kEight) {
    const Vec2 cell = Cell(x + step.x, y + step.y);
    if (std::ranges::find(objListAll, cell) != objListAll.end()) continue;
    // A refused cell is not recorded, so the area does not grow on from it, but another neighbour
    // may test it again.
    if (!CheckGroudHVT_Skill(level, x + step.x, y + step.y)) continue;
    objListAll.push_back(cell);
    added.push_back(cell);
  }
  return added;
}

// Grows a blast ring by ring, at most four cells from the piece each way: one ring laid down here
// and three grown below, which gives 9 by 9 cells.
Positions GetObjBigGround_Tian9_9(const LegacyLevel& level, const Obj& obj) {
  const int x = obj.data.row();
  const int y = obj.data.col();
  Positions all{Cell(x, y)};
  Positions ring;
  for (const Vec2i& step : kEight) {
    // The first ring goes in untested, so the blast can grow on past a neighbour that it cannot
    // hit. Such cells, and those off the board, are dropped by the last loop.
    all.push_back(Cell(x + step.x, y + step.y));
    ring.push_back(Cell(x + step.x, y + step.y));
  }
  for (int rings = 0; rings < 3; ++rings) {
    Positions next;
    for (const Vec2& cell : ring) {
      const Positions added = FindeGroudT9_9(level, all, static_cast<int>(cell.x), static_cast<int>(cell.y));
      next.insert(next.end(), added.begin(), added.end());
    }
    // Only the newest cells are carried on; the older ones have already tried all their
    // neighbours.
    ring = std::move(next);
  }
  Positions reached;
  for (const Vec2& cell : all) {
    if (CheckGroudHVT_Skill(level, static_cast<int>(cell.x), static_cast<int>(cell.y)))
      reached.push_back(cell);
  }
  return reached;
}

// The pieces of the row, nearest first and without `obj` itself. Unlike the `_Pos` form, it asks
// only whether a piece is there, not whether a skill may remove it.
Pieces GetObjLittleH_Skill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  for (int k = 1; k <= BoardSize(level).width; ++k) {
    if (y - k >= 0) {
      if (Obj* piece = PieceAt(level, x, y - k)) found.push_back(piece);
    }
    if (y + k < BoardSize(level).width) {
      if (Obj* piece = PieceAt(level, x, y + k)) found.push_back(piece);
    }
  }
  return found;
}

Pieces GetObjLittleV_Skill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  for (int k = 1; k <= BoardSize(level).height; ++k) {
    if (x - k >= 0) {
      if (Obj* piece = PieceAt(level, x - k, y)) found.push_back(piece);
    }
    if (x + k < BoardSize(level).height) {
      if (Obj* piece = PieceAt(level, x + k, y)) found.push_back(piece);
    }
  }
  return found;
}

// The whole row from left to right, with the piece in the cell of `obj` included.
Pieces GetObjLittleH_PropsSkill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  for (int y = 0; y < BoardSize(level).width; ++y) {
    if (Obj* piece = PieceAt(level, obj.data.row(), y)) found.push_back(piece);
  }
  return found;
}

Pieces GetObjLittleV_PropsSkill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  // From the top row down, the reverse of the row numbers.
  for (int x = BoardSize(level).height - 1; x >= 0; --x) {
    if (Obj* piece = PieceAt(level, x, obj.data.col())) found.push_back(piece);
  }
  return found;
}

Pieces GetObjGround_L_Skill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  const auto add = [&](Vec2i step) {
    const int x = obj.data.row() + step.x;
    const int y = obj.data.col() + step.y;
    if (!OnBoard(level, x, y)) return;
    if (Obj* piece = PieceAt(level, x, y)) found.push_back(piece);
  };
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : kOuterSixteen) add(step);
  return found;
}

// The pieces on the four diagonals through `obj`, all four moving out one step at a time, so
// nearer pieces come first. An empty cell does not end a diagonal.
Pieces GetObjGround_T_Skill(const LegacyLevel& level, const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  constexpr Vec2i kDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  // A diagonal that has left the board cannot come back, so it is closed. From the corner (0, 0)
  // only the direction {1, 1} is still open after the first step.
  bool open[] = {true, true, true, true};
  for (int k = 1; k <= std::max(BoardSize(level).width, BoardSize(level).height); ++k) {
    for (int d = 0; d < 4; ++d) {
      if (!open[d]) continue;
      const int cx = x + kDiagonals[d].x * k;
      const int cy = y + kDiagonals[d].y * k;
      if (!OnBoard(level, cx, cy)) {
        open[d] = false;
        continue;
      }
      if (Obj* piece = PieceAt(level, cx, cy)) found.push_back(piece);
    }
  }
  return found;
}

// Cells without a piece are skipped, so the answer can be shorter than `positions` and its indices
// need not match.
Pieces getObjforList(const LegacyLevel& level, const Positions& positions) {
  Pieces found;
  for (const Vec2& cell : positions) {
    if (Obj* piece = PieceAt(level, static_cast<int>(cell.x), static_cast<int>(cell.y)))
      found.push_back(piece);
  }
  return found;
}

Pieces RemoveState(const Pieces& pieces) {
  Pieces marked;
  for (Obj* piece : pieces) {
    const ObjState state = piece->data.objState;
    const bool busy = state == ObjState::WaitRemove || state == ObjState::ReMoveIng ||
                      state == ObjState::WaitSkillTwoRemove;
    // Only types up to 6 are held back, when already being removed or when skills may not remove
    // them. Higher types are marked and answered whatever their state.
    if (piece->data.type <= 6 && (busy || !piece->data.b_RemoveBySkill)) continue;
    // Marking at once makes overlapping blasts count once for types up to 6: a second call, or a
    // second entry in the same list, finds them busy.
    piece->data.objState = ObjState::WaitRemove;
    marked.push_back(piece);
  }
  return marked;
}

Pieces GetObjGround(const LegacyLevel& level, const Obj& obj) { return Around(level, obj, kFour, true); }
Pieces GetObjGround_NoType(const LegacyLevel& level, const Obj& obj) {
  return Around(level, obj, kFour, false);
}

// Type 5 still gets a list, perhaps an empty one; no value means that the question does not apply
// to the piece.
std::optional<Pieces> GetObjGround_NoTypeXIAOYU5(const LegacyLevel& level, const Obj& obj) {
  if (obj.data.type > 5) return std::nullopt;
  return Around(level, obj, kFour, false);
}

// Of the four neighbours, those that carry a skill, whatever their type.
Pieces GetObjGround_SKill(const LegacyLevel& level, const Obj& obj) {
  Pieces found = Around(level, obj, kFour, false);
  std::erase_if(found, [](const Obj* piece) { return piece->data.skillType == SkillType::None; });
  return found;
}

namespace {

// The cells that can take a new down object: on the board, with floor, without a down object, and
// without a piece that must be kept. The centre comes first, then its eight neighbours, then
// `extra`.
Positions SpreadCells(const LegacyLevel& level, int x, int y, std::span<const Vec2i> extra) {
  Positions cells;
  const auto add = [&](Vec2i step) {
    const int cx = x + step.x;
    const int cy = y + step.y;
    if (isDownNull(level, cx, cy) && !isFloorNull(level, cx, cy) && CheckObjIsNoRemove(level, cx, cy))
      cells.push_back(Cell(cx, cy));
  };
  add({0, 0});
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : extra) add(step);
  return cells;
}

}  // namespace

Positions CreateZHDown(const LegacyLevel& level, int x, int y) { return SpreadCells(level, x, y, {}); }

Positions CreateCXDown(const LegacyLevel& level, int x, int y) {
  // With the 3 by 3 block these seven make 4 by 4: rows -2 to 1 and columns -1 to 2 from the
  // centre, so the block reaches further down and to the right.
  constexpr Vec2i kBlock[] = {{1, 2}, {0, 2}, {-1, 2}, {-2, 2}, {-2, -1}, {-2, 0}, {-2, 1}};
  return SpreadCells(level, x, y, kBlock);
}

// The occupied cells from (x, y) to the edge, nearest first, without the start: 1 is up, 2 down, 3
// left, 4 right. Gaps are passed over, and any other `dir` gives an empty list.
Positions getwjj(const LegacyLevel& level, int x, int y, int dir) {
  Positions cells;
  const Size size = BoardSize(level);
  const auto add = [&](int cx, int cy) {
    if (PieceAt(level, cx, cy) != nullptr) cells.push_back(Cell(cx, cy));
  };
  switch (dir) {
    case 1:
      for (int r = x + 1; r < size.height; ++r) add(r, y);
      break;
    case 2:
      for (int r = x - 1; r >= 0; --r) add(r, y);
      break;
    case 3:
      for (int c = y - 1; c >= 0; --c) add(x, c);
      break;
    case 4:
      for (int c = y + 1; c < size.width; ++c) add(x, c);
      break;
    default:
      break;
  }
  return cells;
}

// The tables are asked in a fixed order, so a key found in several counts for the first: 2 for
// pieces, 1 for covers, 0 for down objects, -1 for none.
int getKeyIndex(const std::string& key) {
  if (DataGameObj::Instance().HasRow(key)) return 2;
  if (DataGameTop::Instance().HasRow(key)) return 1;
  if (DataGameDown::Instance().HasRow(key)) return 0;
  return -1;
}

int GetziCount(const LegacyLevel& level) {
  int count = 0;
  for (const Ref<Obj>& piece : level.objGeneration->objArray) {
    // Entries of the array can be empty, so the piece is tested first. Pieces of type 4 that carry
    // a skill are not counted.
    count += piece && piece->data.type == 4 && piece->data.skillType == SkillType::None;
  }
  return count;
}

}  // namespace tilva::legacy::Ulti
