// Whether a piece at rest completes a match, what special the match makes, and which pieces it takes.

#include "engine/core/object.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

/// Far off any board: no cell is judged by a piece about to move into it.
constexpr int kNoVacatedCell = 100;
// The highest type value that can match. Pd_FSkill and NewCheckObj both turn away a piece whose
// type is larger.
constexpr int kMatchTypes = 6;
const std::string kColourBombKey = "G";

ObjGeneration& Board(LegacyLevel& level) { return *level.objGeneration; }

TopObj* CoverAt(LegacyLevel& level, int row, int col) { return level.topGeneration->At(row, col); }

/// Only the cover "B" lets a piece join a group or a square.
bool CoverCuts(LegacyLevel& level, int row, int col) {
  const TopObj* cover = CoverAt(level, row, col);
  return cover != nullptr && cover->top.kind != kinds::kThinHoney;
}

// Compares cells rather than pointers, so CheckSearchSkill can ask about a neighbouring cell
// without fetching the piece in it.
bool Holds(const std::vector<Obj*>& list, int row, int col) {
  return std::ranges::any_of(
      list, [=](const Obj* piece) { return piece->data.row() == row && piece->data.col() == col; });
}

}  // namespace

bool RemoveManager::CheckObj(Obj& mObj) {
  // Matches are not held back while colour bombs go off: a piece that lands meanwhile is looked at only
  // then, so a line that it made would stand on the settled board with nothing to take it. The bombs'
  // pieces wait in their own state, which no run passes through.
  if (mObj.data.objState == ObjState::ReMoveIng) return false;
  // A piece that has left the board never matches from outside it.
  if (!mObj.StandsInItsCell()) return false;
  // The state is dropped before the early returns in NewCheckObj, so a piece that matches nothing
  // is left at None. GetSkill takes only neighbours in that state, so this also lets later checks
  // count the piece.
  mObj.data.objState = ObjState::None;
  const bool result = NewCheckObj(mObj);
  // Runs whatever the result was, even when NewCheckObj turned the piece away at once.
  AddRemobeDes();
  return result;
}

bool RemoveManager::FindObjByList(const std::vector<Obj*>& list, const Obj& obj) {
  return Holds(list, obj.data.row(), obj.data.col());
}

// Tests the three cells that would complete a square with the piece at (n_row, n_col). Each must
// lie on the visible board, be free of a cutting cover and hold a plain piece of `type`; one
// failure rejects the square. The cell (y_row, y_col) gets an extra test of the piece at (n_row,
// n_col). Callers with no such cell pass kNoVacatedCell for both, which no board cell equals.
bool RemoveManager::IsFSkill(const std::vector<Vec2i>& poss, int type, int n_row, int n_col, int y_row,
                             int y_col) const {
  const Size size = ownLevel().levelManager->GribVisibleSize;
  for (const Vec2i& cell : poss) {
    const int a = cell.x;
    const int b = cell.y;
    if (a == y_row && b == y_col) {
      if (y_row < 0) return false;
      const Obj* mover = Board(ownLevel()).At(n_row, n_col);
      if (mover == nullptr || mover->data.type != type) return false;
    } else if (a < 0) {
      return false;
    }
    if (b < 0 || a >= size.height || b >= size.width) return false;
    if (CoverCuts(ownLevel(), a, b)) return false;
    const Obj* piece = Board(ownLevel()).At(a, b);
    if (piece == nullptr || piece->data.skillType != SkillType::None || piece->data.type != type)
      return false;
  }
  return true;
}

// Tries the four squares that have (row, col) as a corner and stops at the first that holds, so
// their order settles ties. For (3, 4) the first candidate is (3, 3), (4, 4), (4, 3), and `pos`
// becomes the opposite corner (4, 3). On failure `pos` keeps the caller's value.
bool RemoveManager::Pd_FSkill(int row, int col, int type, int y_row, int y_col, Vec2& pos) const {
  if (type > kMatchTypes) return false;
  const std::pair<std::vector<Vec2i>, Vec2i> kSquares[] = {
      {{{row, col - 1}, {row + 1, col}, {row + 1, col - 1}}, {row + 1, col - 1}},
      {{{row, col + 1}, {row + 1, col}, {row + 1, col + 1}}, {row + 1, col + 1}},
      {{{row, col - 1}, {row - 1, col}, {row - 1, col - 1}}, {row - 1, col - 1}},
      {{{row, col + 1}, {row - 1, col}, {row - 1, col + 1}}, {row - 1, col + 1}},
  };
  for (const auto& [cells, diagonal] : kSquares) {
    if (IsFSkill(cells, type, row, col, y_row, y_col)) {
      pos = {static_cast<float>(diagonal.x), static_cast<float>(diagonal.y)};
      return true;
    }
  }
  return false;
}

bool RemoveManager::Pd_XSkill(int row, int col, int type, int y_row, int y_col) const {
  Vec2 ignored{-1, -1};
  return Pd_FSkill(row, col, type, y_row, y_col, ignored);
}

// Rates the special that would arise if the match were gathered on `obj`. The runs leave the piece
// itself out, hence the + 1 below. The order of the tests decides: runs of five first, then
// crossings, then straight fours, with the square as the last resort.
SkillType RemoveManager::CheckSearchSkill(Obj& obj) {
  const int r = obj.data.row();
  const int c = obj.data.col();
  const auto L = obj.GetRow(obj.data.pos, obj.data.type, nullptr, true);
  const auto C = obj.GetCol(obj.data.pos, obj.data.type, nullptr, true);
  const auto square = [&] {
    return Pd_XSkill(r, c, obj.data.type, kNoVacatedCell, kNoVacatedCell) ? SkillType::X_SKILL
                                                                          : SkillType::None;
  };
  if (L.size() <= 1 && C.size() <= 1) return square();
  // Five in a row give L 4 and C 0, so 4 + 0 + 1 = 5 and L > 3 makes a C_SKILL. Two neighbours on
  // each axis also total 5 and go on to the T and L tests. L 3 with C 1 reaches 5 but fits neither
  // branch and falls through to V_SKILL.
  if (L.size() + C.size() + 1 >= 5) {
    if (L.size() > 3 || C.size() > 3) return SkillType::C_SKILL;
    if (L.size() >= 2 && C.size() >= 2) {
      const bool above = Holds(C, r + 1, c);
      const bool below = Holds(C, r - 1, c);
      // A piece between two others of its column or its row is the middle of a T; one at the end
      // of both runs is the corner of an L.
      if (above && below) return SkillType::T_SKILL;
      if (Holds(L, r, c + 1) && Holds(L, r, c - 1)) return SkillType::T_SKILL;
      if (above != below) return SkillType::L_SKILL;
    }
  }
  if (L.size() > 2) return SkillType::V_SKILL;
  if (C.size() > 2) return SkillType::H_SKILL;
  return square();
}

// Floods outward from `obj` through plain, resting, uncut neighbours, then rates each member and
// keeps the best. The best spot may therefore be a different piece from the one that landed.
void RemoveManager::GetSkill(Obj& obj, SkillType& nowSkillType, Obj*& nowObjs) {
  std::vector<Obj*> group{&obj};
  // The loop goes by index because `group` grows while it is walked; push_back could invalidate
  // iterators.
  for (size_t i = 0; i < group.size(); ++i) {
    for (Obj* neighbour : Ulti::GetObjGround(ownLevel(), *group[i])) {
      if (std::ranges::find(group, neighbour) != group.end() || FindObjByList(group, *neighbour)) continue;
      if (neighbour->data.objState != ObjState::None || neighbour->data.skillType != SkillType::None)
        continue;
      if (CoverCuts(ownLevel(), neighbour->data.row(), neighbour->data.col())) continue;
      group.push_back(neighbour);
    }
  }
  nowSkillType = SkillType::None;
  nowObjs = nullptr;
  if (group.size() < 3) return;
  for (Obj* member : group) {
    if (member->data.skillType != SkillType::None) continue;
    const SkillType made = CheckSearchSkill(*member);
    // Only a strictly higher rating replaces the current one, so on a tie the member reached first
    // keeps the special. This relies on the order of the SkillType values, with None lowest.
    if (made <= nowSkillType) continue;
    nowSkillType = made;
    if (made == SkillType::C_SKILL) {
      // NewCheckObj has collected its runs by now, using the type it read at its start, so this
      // rewrite does not alter them.
      member->data.SetKey(kColourBombKey);
      member->data.type = 6;
    }
    member->SkillTime = Ulti::gethaomiao();
    nowObjs = member;
  }
}

bool RemoveManager::NewCheckObj(Obj& obj) {
  const int r = obj.data.row();
  const int c = obj.data.col();
  const int t = obj.data.type;
  // Stricter than CoverCuts: a piece under any cover, even kThinHoney, cannot start a match,
  // though it can still be taken as a member of another piece's line.
  if (CoverAt(ownLevel(), r, c) != nullptr) return false;
  if (obj.data.buildNotDrop || t > kMatchTypes) return false;
  if (!DataGameObj::Instance().Flag(obj.data.key(), DataGameObjType::b_Change)) return false;
  Vec2 diagonal{-1, -1};
  const bool square = Pd_FSkill(r, c, t, kNoVacatedCell, kNoVacatedCell, diagonal);
  // In a square each run holds just two pieces, counting `obj`, so the usual minimum of three
  // would reject both. The two runs then give three corners, and the fourth is added further down.
  const size_t least = square ? 2 : 3;
  auto rowRun = obj.GetRow(obj.data.pos, t, nullptr, true);
  rowRun.push_back(&obj);
  auto colRun = obj.GetCol(obj.data.pos, t, nullptr, true);
  colRun.push_back(&obj);
  std::vector<Obj*> plain;
  std::vector<Obj*> specials;
  // Splits a run into ordinary members and specials. A C_SKILL is never taken by a line, and a
  // special under a cover counts as an ordinary member. `obj` ends both runs, so the search in
  // `plain` keeps it from being listed twice.
  const auto sort = [&](Obj* piece) {
    if (piece->data.skillType == SkillType::C_SKILL) return;
    if (piece->data.skillType == SkillType::None ||
        CoverAt(ownLevel(), piece->data.row(), piece->data.col())) {
      if (std::ranges::find(plain, piece) == plain.end()) plain.push_back(piece);
    } else {
      specials.push_back(piece);
    }
  };
  if (rowRun.size() >= least) std::ranges::for_each(rowRun, sort);
  if (colRun.size() >= least) std::ranges::for_each(colRun, sort);
  SkillType best = SkillType::None;
  Obj* bestObj = nullptr;
  GetSkill(obj, best, bestObj);
  // The far corner lies in neither run, so it is fetched by its cell. It is taken only when the
  // square is what the match makes; if a longer line won, that corner stays on the board.
  if (square && best == SkillType::X_SKILL && diagonal.x >= 0 && diagonal.y >= 0) {
    Obj* fourth = Board(ownLevel()).At(static_cast<int>(diagonal.x), static_cast<int>(diagonal.y));
    if (fourth != nullptr && std::ranges::find(plain, fourth) == plain.end()) sort(fourth);
  }
  std::vector<Obj*> wave = plain;
  for (Obj* special : specials) {
    if (std::ranges::find(plain, special) == plain.end()) wave.push_back(special);
  }
  SetDownAffect(wave);
  if (bestObj != nullptr) {
    HitBesideNewSpecial(*bestObj);
    GatherIntoSpecial(*bestObj, best, plain);
    return true;
  }
  for (Obj* member : plain) member->data.objState = ObjState::ReMoveIng;
  // The result tells whether this piece itself was taken, not whether something was.
  return std::ranges::find(plain, &obj) != plain.end();
}

void RemoveManager::HitBesideNewSpecial(Obj& made) {
  const int br = made.data.row();
  const int bc = made.data.col();
  DownGeneration& downs = *ownLevel().downGeneration;
  // Looked up afresh at each use, because DesDownObj runs between the two checks below.
  const auto down_at = [&]() -> DownObj* { return downs.downArray.at(br, bc).get(); };
  if (LevelManager::affect() && down_at() &&
      DataGameDown::Instance().Flag(down_at()->down.Key, DataGameDownType::b_AffectByObj)) {
    downs.Affect(br, bc, "NDD1", false);
    downs.DesDownObj(br, bc);
  }
  if (LevelManager::iceDown() && down_at() &&
      DataGameDown::Instance().Flag(down_at()->down.Key, DataGameDownType::b_RemoveByObj)) {
    downs.DesDownObj(br, bc);
    if (CollectObj* item = ownLevel().gridGeneration->collectArray.at(br, bc); item && item->PD_IsClear()) {
      DesCollectObj(br, bc);
    }
  }
  if (const auto covers = ownLevel().topGeneration->IsTopGround(br, bc); !covers.empty()) {
    ownLevel().topGeneration->DesTopObj(covers, made.data.removeStr, false);
  }
  if (!made.data.b_ByGroundRemove) {
    const auto ground = Board(ownLevel()).IsObjGround(br, bc, made.data.key(), SkillType::None, "");
    if (!ground.empty())
      Board(ownLevel()).DesGroundObjObj(made.data.key(), ground, made.data.removeStr, SkillType::None, "");
  }
}

// The special type is stored first, since Change passes None. The count is also taken before
// `made` leaves the list: a line of four reports 4, and the other three then get the slide indices
// 0, 1 and 2.
void RemoveManager::GatherIntoSpecial(Obj& made, SkillType best, std::vector<Obj*>& plain) {
  made.data.skillType = best;
  Change(&made, static_cast<int>(plain.size()));
  std::erase(plain, &made);
  const Vec2 target = made.CellPosition();
  for (size_t i = 0; i < plain.size(); ++i) {
    Obj* member = plain[i];
    // A special or a covered piece of the line goes off where it stands; the others slide into the new one.
    if (member->data.skillType != SkillType::None ||
        CoverAt(ownLevel(), member->data.row(), member->data.col())) {
      member->data.objState = ObjState::ReMoveIng;
    } else {
      member->data.objState = ObjState::WaitRemove;
      member->ChangeSkillMove(target, static_cast<int>(i));
    }
  }
}

bool RemoveManager::Change(Obj* mObj, int icount) {
  if (mObj == nullptr) return false;
  mObj->ChangeToSkill(SkillType::None, true, icount, false, true);
  return true;
}

bool RemoveManager::RefreshRemoveObj() {
  bool found = false;
  for (int row = 0; row < Board(ownLevel()).objArray.rows(); ++row) {
    for (int col = 0; col < Board(ownLevel()).objArray.columns(); ++col) {
      // CheckObj stands on the left of the || so that it runs for each piece; the other way round,
      // the first match would end the checking.
      if (Obj* piece = Board(ownLevel()).At(row, col)) found = CheckObj(*piece) || found;
    }
  }
  return found;
}

}  // namespace tilva::legacy
