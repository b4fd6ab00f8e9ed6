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

constexpr Vec2i kEight[] = {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}};
constexpr Vec2i kOuterSixteen[] = {{-2, 2}, {-1, 2},  {0, 2},  {1, 2},   {2, 2},   {-2, 1}, {2, 1},  {-2, 0},
                                   {2, 0},  {-2, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}};
constexpr Vec2i kFour[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

Size BoardSize() { return TheLevel().levelManager->GribVisibleSize; }
bool HasDown(int x, int y) { return DownAt(x, y) != nullptr; }
bool HasTile(int x, int y) { return !TheLevel().gridGeneration->CheckFloorNull(x, y); }

template <class Offsets>
Pieces Around(const Obj& obj, const Offsets& offsets, bool keep_type) {
  Pieces found;
  for (const Vec2i& step : offsets) {
    const int x = obj.data.row() + step.x;
    const int y = obj.data.col() + step.y;
    if (!CheckCandyNull(x, y)) continue;
    Obj* piece = PieceAt(x, y);
    if (!keep_type || piece->data.type == obj.data.type) found.push_back(piece);
  }
  return found;
}

}  // namespace

bool OnBoard(int x, int y) {
  const Size size = BoardSize();
  return x >= 0 && y >= 0 && x < size.height && y < size.width;
}

bool CheckGroudHVT_Skill(int x, int y, int) {
  if (!OnBoard(x, y)) return false;
  const Obj* piece = PieceAt(x, y);
  if (!HasDown(x, y) && piece == nullptr) return false;
  if (const TopObj* cover = CoverAt(x, y);
      cover && TopFlag(cover->top.Key, static_cast<int>(DataGameTopType::b_RemoveBySkill))) {
    return true;
  }
  return piece == nullptr || piece->data.b_RemoveBySkill;
}

bool CheckObjNull_Skill(int x, int y, int) { return OnBoard(x, y) && PieceAt(x, y) != nullptr; }
bool CheckObjNull_T_Skill(int x, int y, int) { return OnBoard(x, y); }

bool CheckCandyNull(int x, int y, int isCandy) {
  if (!OnBoard(x, y) || !HasTile(x, y)) return false;
  const Obj* piece = PieceAt(x, y);
  if (piece == nullptr) return false;
  return isCandy == 0 || piece->data.type < 7 || piece->data.type > 98;
}

bool CheckObjNull_Down(int x, int y, int) { return OnBoard(x, y) && HasDown(x, y); }
bool CheckObjNull_Top(int x, int y, int) { return OnBoard(x, y) && CoverAt(x, y) != nullptr; }
bool isDownNull(int x, int y, int) { return OnBoard(x, y) && !HasDown(x, y); }

bool isFloorNull(int x, int y) {
  if (!OnBoard(x, y)) return false;
  const FloorObj* tile = TheLevel().gridGeneration->floorObjArray.at(x, y).get();
  return tile == nullptr || tile->floor.Key == "E";
}

bool CheckObjIsNoRemove(int x, int y) {
  const Obj* piece = PieceAt(x, y);
  if (piece == nullptr) return true;
  constexpr std::string_view kKept[] = {"NE", "NMAOZI", "NNG", "NNG1", "NFEID", "NYC"};
  return std::ranges::find(kKept, piece->data.key) == std::end(kKept);
}

bool checktopXN(int col) { return findeTopNXN(0, col); }

bool findeTopNXN(int row, int col) {
  for (int x = row; x < BoardSize().height; ++x) {
    if (const Obj* piece = PieceAt(x, col); piece && piece->data.key == "NXN") return true;
  }
  return false;
}

bool findeTopNQW(int row, int col) {
  for (int x = row; x < BoardSize().height; ++x) {
    if (const Obj* piece = PieceAt(x, col); piece && piece->data.key == "NQW") return true;
  }
  return false;
}

bool checkRewu(const std::vector<std::string>& list, const std::string& key) {
  return std::ranges::find(list, key) != list.end();
}

bool isNotFly(const std::string& key) {
  static const std::vector<std::string_view> kKeys = {
      "NDC1", "NJD",  "NCX",  "NNT",  "NNT2",  "NDL1",   "NCD1",  "NCD2",  "NCD3",   "NCD4", "NCD5", "NMBMAX",
      "NTM",  "NBP",  "NBQL", "NNW",  "NPIG",  "NPANZI", "NST1",  "NHP1",  "NWK",    "NTS",  "NTS1", "NHTOP",
      "NDJ1", "NDJ2", "NDJ3", "NDJ4", "NXDJ1", "NXDJ2",  "NXDJ3", "NXDJ4", "NZHUA1", "NYS"};
  return Contains(key, "NMB") || std::ranges::find(kKeys, key) != kKeys.end();
}

bool checkFind(const Obj*, const void*, int, int) { return false; }

Positions GetObjLittleH_Skill_Pos(int x, int y) {
  Positions cells{Cell(x, y)};
  for (int k = 1; k <= BoardSize().width; ++k) {
    if (CheckGroudHVT_Skill(x, y - k)) cells.push_back(Cell(x, y - k));
    if (CheckGroudHVT_Skill(x, y + k)) cells.push_back(Cell(x, y + k));
  }
  return cells;
}

Positions GetObjLittleV_Skill_Pos(int x, int y) {
  Positions cells{Cell(x, y)};
  for (int k = 1; k <= BoardSize().height; ++k) {
    if (CheckGroudHVT_Skill(x - k, y)) cells.push_back(Cell(x - k, y));
    if (CheckGroudHVT_Skill(x + k, y)) cells.push_back(Cell(x + k, y));
  }
  return cells;
}

Positions GetObjGround_L_Skill_Pos(int x, int y) {
  Positions cells;
  const auto add = [&](Vec2i step) {
    if (CheckGroudHVT_Skill(x + step.x, y + step.y)) cells.push_back(Cell(x + step.x, y + step.y));
  };
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : kOuterSixteen) add(step);
  return cells;
}

Positions GetObjBigH_Skill(const Obj& obj) {
  Positions cells;
  for (int x = obj.data.row() - 1; x <= obj.data.row() + 1; ++x) {
    if (x < 0 || x >= BoardSize().height) continue;
    for (int y = 0; y < BoardSize().width; ++y) {
      if (CheckGroudHVT_Skill(x, y)) cells.push_back(Cell(x, y));
    }
  }
  return cells;
}

Positions GetObjBigV_Skill(const Obj& obj) {
  Positions cells;
  for (int y = obj.data.col() - 1; y <= obj.data.col() + 1; ++y) {
    if (y < 0 || y >= BoardSize().width) continue;
    for (int x = 0; x < BoardSize().height; ++x) {
      if (CheckGroudHVT_Skill(x, y)) cells.push_back(Cell(x, y));
    }
  }
  return cells;
}

Positions FindeGroudT9_9(Positions& objListAll, int x, int y) {
  Positions added;
  for (const Vec2i& step : kEight) {
    const Vec2 cell = Cell(x + step.x, y + step.y);
    if (std::ranges::find(objListAll, cell) != objListAll.end()) continue;
    if (!CheckGroudHVT_Skill(x + step.x, y + step.y)) continue;
    objListAll.push_back(cell);
    added.push_back(cell);
  }
  return added;
}

Positions GetObjBigGround_Tian9_9(const Obj& obj) {
  const int x = obj.data.row();
  const int y = obj.data.col();
  Positions all{Cell(x, y)};
  Positions ring;
  for (const Vec2i& step : kEight) {
    all.push_back(Cell(x + step.x, y + step.y));
    ring.push_back(Cell(x + step.x, y + step.y));
  }
  for (int rings = 0; rings < 3; ++rings) {
    Positions next;
    for (const Vec2& cell : ring) {
      const Positions added = FindeGroudT9_9(all, static_cast<int>(cell.x), static_cast<int>(cell.y));
      next.insert(next.end(), added.begin(), added.end());
    }
    ring = std::move(next);
  }
  Positions reached;
  for (const Vec2& cell : all) {
    if (CheckGroudHVT_Skill(static_cast<int>(cell.x), static_cast<int>(cell.y))) reached.push_back(cell);
  }
  return reached;
}

Pieces GetObjLittleH_Skill(const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  for (int k = 1; k <= BoardSize().width; ++k) {
    if (y - k >= 0) {
      if (Obj* piece = PieceAt(x, y - k)) found.push_back(piece);
    }
    if (y + k < BoardSize().width) {
      if (Obj* piece = PieceAt(x, y + k)) found.push_back(piece);
    }
  }
  return found;
}

Pieces GetObjLittleV_Skill(const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  for (int k = 1; k <= BoardSize().height; ++k) {
    if (x - k >= 0) {
      if (Obj* piece = PieceAt(x - k, y)) found.push_back(piece);
    }
    if (x + k < BoardSize().height) {
      if (Obj* piece = PieceAt(x + k, y)) found.push_back(piece);
    }
  }
  return found;
}

Pieces GetObjLittleH_PropsSkill(const Obj& obj) {
  Pieces found;
  for (int y = 0; y < BoardSize().width; ++y) {
    if (Obj* piece = PieceAt(obj.data.row(), y)) found.push_back(piece);
  }
  return found;
}

Pieces GetObjLittleV_PropsSkill(const Obj& obj) {
  Pieces found;
  for (int x = BoardSize().height - 1; x >= 0; --x) {
    if (Obj* piece = PieceAt(x, obj.data.col())) found.push_back(piece);
  }
  return found;
}

Pieces GetObjGround_L_Skill(const Obj& obj) {
  Pieces found;
  const auto add = [&](Vec2i step) {
    const int x = obj.data.row() + step.x;
    const int y = obj.data.col() + step.y;
    if (!OnBoard(x, y)) return;
    if (Obj* piece = PieceAt(x, y)) found.push_back(piece);
  };
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : kOuterSixteen) add(step);
  return found;
}

Pieces GetObjGround_T_Skill(const Obj& obj) {
  Pieces found;
  const int x = obj.data.row();
  const int y = obj.data.col();
  constexpr Vec2i kDiagonals[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  bool open[] = {true, true, true, true};
  for (int k = 1; k <= std::max(BoardSize().width, BoardSize().height); ++k) {
    for (int d = 0; d < 4; ++d) {
      if (!open[d]) continue;
      const int cx = x + kDiagonals[d].x * k;
      const int cy = y + kDiagonals[d].y * k;
      if (!OnBoard(cx, cy)) {
        open[d] = false;
        continue;
      }
      if (Obj* piece = PieceAt(cx, cy)) found.push_back(piece);
    }
  }
  return found;
}

Pieces getObjforList(const Positions& positions) {
  Pieces found;
  for (const Vec2& cell : positions) {
    if (Obj* piece = PieceAt(static_cast<int>(cell.x), static_cast<int>(cell.y))) found.push_back(piece);
  }
  return found;
}

Pieces RemoveState(const Pieces& pieces) {
  Pieces marked;
  for (Obj* piece : pieces) {
    const ObjState state = piece->data.objState;
    const bool busy = state == ObjState::WaitRemove || state == ObjState::ReMoveIng ||
                      state == ObjState::WaitSkillTwoRemove;
    if (piece->data.type <= 6 && (busy || !piece->data.b_RemoveBySkill)) continue;
    piece->data.objState = ObjState::WaitRemove;
    marked.push_back(piece);
  }
  return marked;
}

Pieces GetObjGround(const Obj& obj) { return Around(obj, kFour, true); }
Pieces GetObjGround_NoType(const Obj& obj) { return Around(obj, kFour, false); }

std::optional<Pieces> GetObjGround_NoTypeXIAOYU5(const Obj& obj) {
  if (obj.data.type > 5) return std::nullopt;
  return Around(obj, kFour, false);
}

Pieces GetObjGround_SKill(const Obj& obj) {
  Pieces found = Around(obj, kFour, false);
  std::erase_if(found, [](const Obj* piece) { return piece->data.skillType == SkillType::None; });
  return found;
}

namespace {

Positions SpreadCells(int x, int y, std::span<const Vec2i> extra) {
  Positions cells;
  const auto add = [&](Vec2i step) {
    const int cx = x + step.x;
    const int cy = y + step.y;
    if (isDownNull(cx, cy) && !isFloorNull(cx, cy) && CheckObjIsNoRemove(cx, cy))
      cells.push_back(Cell(cx, cy));
  };
  add({0, 0});
  for (const Vec2i& step : kEight) add(step);
  for (const Vec2i& step : extra) add(step);
  return cells;
}

}  // namespace

Positions CreateZHDown(int x, int y) { return SpreadCells(x, y, {}); }

Positions CreateCXDown(int x, int y) {
  constexpr Vec2i kBlock[] = {{1, 2}, {0, 2}, {-1, 2}, {-2, 2}, {-2, -1}, {-2, 0}, {-2, 1}};
  return SpreadCells(x, y, kBlock);
}

Positions getwjj(int x, int y, int dir) {
  Positions cells;
  const Size size = BoardSize();
  const auto add = [&](int cx, int cy) {
    if (PieceAt(cx, cy) != nullptr) cells.push_back(Cell(cx, cy));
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

int getKeyIndex(const std::string& key) {
  if (DataGameObj::Instance().HasRow(key)) return 2;
  if (DataGameTop::Instance().HasRow(key)) return 1;
  if (DataGameDown::Instance().HasRow(key)) return 0;
  return -1;
}

int GetziCount() {
  int count = 0;
  for (const Ref<Obj>& piece : TheLevel().objGeneration->objArray) {
    count += piece && piece->data.type == 4 && piece->data.skillType == SkillType::None;
  }
  return count;
}

}  // namespace tilva::legacy::Ulti
