// Assisted specials: a struggling player's refill is arranged so that, once the new pieces have fallen, a
// few of them line up into a special. Each placed pattern costs one unit of the assistance meter.

#include <algorithm>

#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

using Cells = ObjGeneration::SkillCells;

constexpr float kPatternCost = 1.0f;
/// The top two rows are never anchors of the paid patterns.
constexpr int kRowsAboveAnchors = 2;
/// Columns tried on either side of the middle.
constexpr int kColumnReach = 5;

/// The letters of the level's weights of specials; any other letter is a plane.
struct SkillLetter {
  std::string_view letter;
  SkillType special;
};
constexpr SkillLetter kSkillLetters[] = {{"C", SkillType::C_SKILL},
                                         {"T", SkillType::T_SKILL},
                                         {"H", SkillType::H_SKILL},
                                         {"V", SkillType::V_SKILL},
                                         {"S", SkillType::S_SKILL}};

SkillType SkillOfLetter(std::string_view letter) {
  for (const SkillLetter& row : kSkillLetters) {
    if (row.letter == letter) return row.special;
  }
  return SkillType::X_SKILL;
}

/// Where a pending "S" pattern may go.
const std::vector<Cells>& SList() {
  // Each pair is a {row, column} step from the anchor, as in the other lists: {1, 0} is one row
  // up. The anchor itself is not listed. PlaceFirst takes the first entry that fits, so the order
  // here is the order of preference.
  static const std::vector<Cells> kList = {
      {{1, 0}, {2, 0}, {3, 0}, {4, 0}},   {{1, 0}, {2, 0}, {2, 1}, {2, -1}}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
      {{1, 0}, {2, 0}, {2, -1}, {2, -2}}, {{1, 0}, {2, 0}, {3, 0}},          {{1, 0}, {1, -1}, {0, -1}},
      {{1, 0}, {1, 1}, {0, 1}},
  };
  return kList;
}

/// Lines of five, for a colour bomb.
const std::vector<Cells>& CList() {
  // The lines across come before the upright ones, so an upright line is placed only where none
  // across fits. From column 4 the first entry covers columns 2 to 6.
  static const std::vector<Cells> kList = {
      {{0, -1}, {0, -2}, {0, 1}, {0, 2}},   {{0, -1}, {0, -2}, {0, -3}, {0, -4}},
      {{0, 1}, {0, 2}, {0, 3}, {0, 4}},     {{0, 1}, {0, 2}, {0, 3}, {0, -1}},
      {{0, -1}, {0, -2}, {0, -3}, {0, 1}},  {{-1, 0}, {-2, 0}, {1, 0}, {2, 0}},
      {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}},
      {{1, 0}, {2, 0}, {3, 0}, {-1, 0}},    {{-1, 0}, {-2, 0}, {-3, 0}, {1, 0}},
  };
  return kList;
}

// Squares of two by two; each entry puts the anchor in another corner, beginning with the lower
// right.
const std::vector<Cells>& XList() {
  static const std::vector<Cells> kList = {
      {{0, -1}, {1, 0}, {1, -1}},
      {{0, 1}, {1, 0}, {1, 1}},
      {{0, -1}, {-1, 0}, {-1, -1}},
      {{0, 1}, {-1, 0}, {-1, 1}},
  };
  return kList;
}

// Four across, with the anchor as an inner cell: from column 4 they cover columns 2 to 5 or 3 to
// 6.
const std::vector<Cells>& HList() {
  static const std::vector<Cells> kList = {{{0, -1}, {0, -2}, {0, 1}}, {{0, -1}, {0, 2}, {0, 1}}};
  return kList;
}

// Four upright, the anchor again an inner cell. Both entries need the cell below the anchor, so
// neither fits from row 0.
const std::vector<Cells>& VList() {
  static const std::vector<Cells> kList = {{{-1, 0}, {-2, 0}, {1, 0}}, {{-1, 0}, {2, 0}, {1, 0}}};
  return kList;
}

/// Crossings. Numbers 0 and 29 make no crossing with the anchor; they are kept as they are.
const std::vector<Cells>& TList() {
  static const std::vector<Cells> kList = {
      {{0, 1}, {0, 2}, {-1, 1}, {2, 1}},      {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}},
      {{0, -1}, {0, -2}, {-1, -1}, {-2, -1}}, {{1, -1}, {1, 0}, {1, 1}, {-1, 0}},
      {{2, -1}, {2, 0}, {2, 1}, {1, 0}},      {{-1, 0}, {-1, 1}, {-1, 2}, {-2, 0}},
      {{1, 0}, {0, 1}, {0, 2}, {-1, 0}},      {{1, 0}, {2, 0}, {1, 1}, {1, 2}},
      {{0, 1}, {0, -1}, {1, -1}, {-1, -1}},   {{0, -1}, {0, -2}, {1, -2}, {-1, -2}},
      {{0, 1}, {0, 2}, {1, 1}, {2, 1}},       {{0, -1}, {0, 1}, {1, 0}, {2, 0}},
      {{0, -1}, {0, -2}, {1, -1}, {2, -1}},   {{1, 0}, {-1, -1}, {-1, 0}, {-1, 1}},
      {{-1, 0}, {-2, 0}, {-2, -1}, {-2, 1}},  {{-1, 0}, {-1, -1}, {-1, -2}, {-2, 0}},
      {{1, 0}, {0, -2}, {0, -1}, {-1, 0}},    {{1, 0}, {1, -1}, {1, -2}, {2, 0}},
      {{1, 1}, {0, -1}, {0, 1}, {-1, 1}},     {{0, 1}, {0, 2}, {1, 2}, {-1, 2}},
      {{-1, 0}, {-2, 0}, {-2, 1}, {-2, 2}},   {{1, 0}, {-1, 0}, {-1, 1}, {-1, 2}},
      {{2, 0}, {1, 0}, {0, 1}, {0, 2}},       {{2, -1}, {1, -1}, {0, -1}, {0, 1}},
      {{2, -2}, {1, -2}, {0, -2}, {0, -1}},   {{-1, 0}, {-2, 0}, {-2, -1}, {-2, -2}},
      {{1, 0}, {-1, 0}, {-1, -1}, {-1, -2}},  {{2, 0}, {1, 0}, {0, -1}, {0, -2}},
      {{2, 1}, {1, 1}, {0, 1}, {0, -1}},      {{2, 2}, {1, 2}, {0, 2}, {0, -1}},
      {{0, 1}, {0, 2}, {-1, 2}, {-2, 2}},     {{0, -1}, {0, 1}, {-1, 1}, {-2, 1}},
      {{0, -2}, {0, -1}, {-1, 0}, {-2, 0}},   {{1, -2}, {1, -1}, {1, 0}, {-1, 0}},
      {{2, -2}, {2, -1}, {2, 0}, {1, 0}},     {{1, 0}, {2, 0}, {2, 1}, {2, 2}},
      {{1, 0}, {1, 1}, {1, 2}, {-1, 0}},      {{0, 1}, {0, 2}, {-1, 0}, {-2, 0}},
      {{0, -1}, {0, 1}, {-1, -1}, {-2, -1}},  {{0, -2}, {0, -1}, {-1, -2}, {-2, -2}},
  };
  return kList;
}

/// A cover other than honey keeps its cell out of every pattern.
bool Blocked(LegacyLevel& level, int row, int col) {
  const TopGeneration* covers = level.topGeneration;
  const TopObj* cover = covers->At(row, col);
  return cover != nullptr && cover->top.kind != kinds::kThinHoney;
}

}  // namespace

// A width of 9 gives 4, 3, 5, 2, 6, 1, 7, 0, 8, so the middle is tried first. Up to a width of 11
// each column comes once.
std::vector<int> ObjGeneration::CentreOutColumns(int width) {
  const int middle = width / 2;
  std::vector<int> order;
  for (int i = 0; i < width; ++i) {
    // a, a-1, a+1, ... a-5, a+5; past the eleventh entry the list repeats a+5.
    const int step = std::min(i, 2 * kColumnReach);
    const int col = step == 0 ? middle : step % 2 == 1 ? middle - (step + 1) / 2 : middle + step / 2;
    order.push_back(std::clamp(col, 0, width - 1));
  }
  return order;
}

// Strictly above the price: a meter of 1.0 buys nothing, while 2.5 buys two patterns at most and
// stops at 0.5.
bool ObjGeneration::createSkill() { return LevelManager::DropCreateSkill > kPatternCost; }

// Works on the plan in cobjArry in two passes. The first tries to settle an owed "S" pattern, one
// at most; the second goes over the random cells from row 0 up and draws a letter for each until
// the meter allows no more. Sskill is a member, so a debt that found no place is still set when
// this returns.
void ObjGeneration::CreateSkill() {
  if (!createSkill()) return;
  // Letters are drawn until one is not "S", which is dropped; any "S" owes a pattern. Where no other letter
  // can come, the first "S" ends the drawing, which would otherwise never end.
  const auto others = [this] {
    return std::ranges::any_of(ownLevel().levelManager->gemSpawnChanceSkill, [](const LevelObject& entry) {
      return SkillOfLetter(entry.key) != SkillType::S_SKILL && entry.value > 0;
    });
  };
  while (getRskillT() == SkillType::S_SKILL) {
    Sskill = true;
    if (!others()) break;
  }
  const std::vector<int> columns = CentreOutColumns(cobjArry.columns());
  // A cell to be filled whose colour is still open. Once SetAtKey has coloured a cell it no longer
  // counts, so it cannot become an anchor later in the same walk.
  const auto candidate = [&](int row, int col) {
    const CObj& cell = cobjArry.at(row, col);
    return PieceKind(cell.key) == kinds::kRandom && !cell.IsObj;
  };
  if (Sskill) {
    for (int row = 0; row < cobjArry.rows() && Sskill; ++row) {
      for (const int col : columns) {
        if (!candidate(row, col)) continue;
        if (!Sskill) break;
        if (!groudSkill(row, col)) CreateSKillS(row, col);
      }
    }
  }
  for (int row = 0; row < cobjArry.rows() - kRowsAboveAnchors; ++row) {
    for (const int col : columns) {
      if (!candidate(row, col)) continue;
      if (!createSkill()) return;
      CreateAllSkill(row, col, getRskillT());
    }
  }
}

SkillType ObjGeneration::getRskillT() {
  skill = GetRSKill();
  skillDrawn(skill);
  return SkillOfLetter(skill);
}

// A weighted draw: with C at 2 and T at 1, an r of 0 or 1 gives C and an r of 2 gives T. An entry
// of weight 0 does not come up, and a table without weight gives "X".
std::string ObjGeneration::GetRSKill() const {
  const auto& table = ownLevel().levelManager->gemSpawnChanceSkill;
  int sum = 0;
  for (const LevelObject& entry : table) sum += entry.value;
  if (sum <= 0) return "X";
  const int r = Ulti::RandomInt(0, sum);
  int running = 0;
  for (const LevelObject& entry : table) {
    running += entry.value;
    if (running > r) return entry.key;
  }
  return "X";
}

// Pays only for a pattern that was placed. An "S" drawn here falls to the default: nothing is
// placed, nothing is paid and the cell is left as it was.
bool ObjGeneration::CreateAllSkill(int row, int col, SkillType type) {
  bool placed = false;
  switch (type) {
    case SkillType::X_SKILL:
      placed = Create_XSkill(row, col);
      break;
    case SkillType::H_SKILL:
      placed = Create_HSkill(row, col);
      break;
    case SkillType::V_SKILL:
      placed = Create_VSkill(row, col);
      break;
    case SkillType::T_SKILL:
      placed = Create_TSkill(row, col);
      break;
    case SkillType::C_SKILL:
      placed = Create_CSkill(row, col);
      break;
    default:
      break;
  }
  if (placed) skillCut();
  return placed;
}

namespace {

/// Places the first template of the family that fits.
bool PlaceFirst(ObjGeneration& board, int row, int col, const std::vector<Cells>& family) {
  for (const Cells& cells : family) {
    // An empty answer means that the shape does not fit. The check writes nothing, so the next
    // shape meets the same plan.
    const std::string colour = board.CheckSKillE(row, col, cells);
    if (colour.empty()) continue;
    board.SetAtKey(row, col, cells, colour);
    return true;
  }
  return false;
}

}  // namespace

bool ObjGeneration::Create_XSkill(int row, int col) { return PlaceFirst(*this, row, col, XList()); }
bool ObjGeneration::Create_HSkill(int row, int col) { return PlaceFirst(*this, row, col, HList()); }
bool ObjGeneration::Create_VSkill(int row, int col) { return PlaceFirst(*this, row, col, VList()); }
bool ObjGeneration::Create_CSkill(int row, int col) { return PlaceFirst(*this, row, col, CList()); }
bool ObjGeneration::Create_TSkill(int row, int col) { return PlaceFirst(*this, row, col, TList()); }
bool ObjGeneration::CreateS_(int row, int col) { return PlaceFirst(*this, row, col, SList()); }

// The debt is struck off only when a shape has found its place, and the meter is not charged here.
bool ObjGeneration::CreateSKillS(int row, int col) {
  if (!CreateS_(row, col)) return false;
  Sskill = false;
  return true;
}

// Cells still random go with any colour; the others must all hold the same key, which becomes the
// answer. Random, B and random give B; B and C give an empty string. The anchor is not tested
// here: CreateSkill has already picked it as a random cell.
std::string ObjGeneration::CheckSKillE(int row, int col, const SkillCells& cells) const {
  std::string common;
  for (const Vec2i& offset : cells) {
    const int r = row + offset.x;
    const int c = col + offset.y;
    if (!cobjArry.Contains(r, c) || Blocked(ownLevel(), r, c)) return "";
    const CObj& cell = cobjArry.at(r, c);
    if (cell.key.empty()) return "";
    if (PieceKind(cell.key) == kinds::kRandom) continue;
    // SetAtKey sets bChange on the cells it colours round an anchor, so they are not used again
    // for another pattern.
    if (cell.bChange || cell.skill) return "";
    if (common.empty()) {
      common = cell.key;
    } else if (cell.key != common) {
      return "";
    }
  }
  return common.empty() ? geteasyRandKey() : common;
}

// Expects cells that CheckSKillE has just passed with this colour; the bounds are not tested
// again.
void ObjGeneration::SetAtKey(int row, int col, const SkillCells& cells, const std::string& colour) {
  cobjArry.at(row, col).key = colour;
  for (const Vec2i& offset : cells) {
    CObj& cell = cobjArry.at(row + offset.x, col + offset.y);
    // A cell that is not random already has this colour and keeps its marks.
    if (PieceKind(cell.key) != kinds::kRandom) continue;
    cell.key = colour;
    cell.bChange = true;
  }
}

// Looks left, right and below for a cell whose skill is set; a hit keeps the owed "S" pattern away
// from this anchor.
bool ObjGeneration::groudSkill(int row, int col) const {
  constexpr Vec2i kAround[] = {{0, -1}, {0, 1}, {-1, 0}};
  for (const Vec2i& offset : kAround) {
    const int r = row + offset.x;
    const int c = col + offset.y;
    if (!cobjArry.Contains(r, c) || Blocked(ownLevel(), r, c)) continue;
    const CObj& cell = cobjArry.at(r, c);
    if (cell.key.empty()) return false;
    if (cell.skill) return true;
  }
  return false;
}

// Unlike getRandKey, this leaves the weights aside, so even an entry of weight 0 can be picked. A
// table without entries gives "A".
std::string ObjGeneration::geteasyRandKey() const {
  std::vector<std::string> keys;
  for (const LevelObject& entry : ownLevel().levelManager->gemSpawnChance) keys.push_back(entry.key);
  if (keys.empty()) return "A";
  Ulti::Shuffle(keys);
  return keys.front();
}

// The price goes off first, so that meterPaid is told what is left.
void ObjGeneration::skillCut() {
  LevelManager::DropCreateSkill -= kPatternCost;
  meterPaid(LevelManager::DropCreateSkill);
  skill.clear();
}

}  // namespace tilva::legacy
