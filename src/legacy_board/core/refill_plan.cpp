// The plan of the pieces that refill a board, and their spawn above their columns.

#include "engine/core/object.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/completing_cells.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Stands for a cell without a piece. It must differ from the keys in gemSpawnChance, or empty
// cells would count towards a match.
constexpr std::string_view kNoCrush = "ERROR";
constexpr int kSpecialLevel = 100;
constexpr int kQuotaClosesBelow = -4;
constexpr int kPercent = 100;
/// The keys that the special level's two columns spawn, and the last special that a key names by number.
constexpr std::string_view kAnySpecialKey = "SKILL";
constexpr std::string_view kCrossOrBombKey = "SKILLX";
constexpr int kLastSpawnForm = 4;
/// The pig and the pearl oyster that a refill brings, which the board's rules name nowhere else.
constexpr ObjKind kPig = PieceKind("NPIG");
constexpr ObjKind kPearlOyster = PieceKind("NBS2");

// One limit on refills: while the level's flag is set, each piece of these kinds that is let
// through takes one from the counter.
struct Quota {
  bool LevelManager::*flag;
  std::vector<ObjKind> kinds;
  int LevelManager::*counter;
};

const std::vector<Quota>& Quotas() {
  static const std::vector<Quota> kQuotas = {
      {&LevelManager::isHDJ, {kinds::kShutBowTieBox, kinds::kOpenBowTieBox}, &LevelManager::iaddHDJ},
      {&LevelManager::isDL, {kinds::kShutBowTie}, &LevelManager::iaddDL},
      {&LevelManager::isJD, {kinds::kJelly}, &LevelManager::iAddJD},
      {&LevelManager::isNHP1, {kinds::kRock}, &LevelManager::iAddNHP1},
      {&LevelManager::isNPIG, {kPig}, &LevelManager::iAddNPIG},
      {&LevelManager::isNBS1, {kPearlOyster}, &LevelManager::iAddNBS1},
      {&LevelManager::isNZHUA1, {kinds::kFlowerBed}, &LevelManager::iAddNZHUA1},
      {&LevelManager::isNZZ1, {kinds::kFullCrate}, &LevelManager::iAddNZZ1},
  };
  return kQuotas;
}

/// Kinds that fall only as far as their column lets them.
constexpr ObjKind kNoSecondDrop[] = {kinds::kJelly,      kinds::kRock,         kPig,
                                     kPearlOyster,       kinds::kFullCrate,    kinds::kFlowerBed,
                                     kinds::kShutBowTie, kinds::kShutBowTieBox};

}  // namespace

int ObjGeneration::RandomInt(int start, int end) { return Ulti::RandomInt(start, end); }

// The order matters. DebugCreateObj replaces the whole plan, so the standing pieces are copied in
// after it; the random keys must be settled before CreateTopDropKey turns the plan into pieces.
void ObjGeneration::BuildObj(const RefillRequests& requests, bool completes_deal) {
  DebugCreateObj(requests);
  FullObjInTempObj();
  CreateSkill();
  FullInRand(completes_deal);
  CreateTopDropKey();
}

void ObjGeneration::DebugCreateObj(const RefillRequests& requests) {
  cobjArry = Grid<CObj>(objArray.rows(), objArray.columns());
  xn_marks_.assign(LevelManager::kMostColumns, false);
  LevelManager& level = *ownLevel().levelManager;
  for (const auto& [row, col, istate] : requests) {
    std::string key = checkTopConfig(col);
    // A coin goes into the plan as it is, past the quotas and the goals.
    if (PieceKind(key) != kinds::kCoin) {
      std::string target = GetDDOverKey(key, col);
      // GetDDOverKey sees only anchors already on the board, so the marks catch a second one
      // planned for the same column in this refill. The count it has just taken for that anchor is
      // given back.
      if (xn_marks_[col] && PieceKind(target) == kinds::kAnchor) {
        ++level.iAddXn;
        target.clear();
      }
      // CreateTopDropKey passes over an empty key, which would leave the requested cell without a
      // piece.
      key = target.empty() ? "@" : target;
    }
    if (level.isXN && PieceKind(key) == kinds::kAnchor) xn_marks_[col] = true;
    cobjArry.at(row, col) = CObj{.key = key, .D = istate == 1};
  }
}

// The sources are asked in order: the column's own list, the special level's columns, then the
// level's override. An empty answer means that none of them names a piece.
std::string ObjGeneration::checkTopConfig(int col) {
  LevelManager& level = *ownLevel().levelManager;
  if (level.dropdatastate && col < static_cast<int>(level.dropData.size()) && !level.dropData[col].empty()) {
    // The list is used up from its end, and each key is handed out once.
    std::string key = level.dropData[col].back();
    level.dropData[col].pop_back();
    return key;
  }
  if (level.iLev == kSpecialLevel) {
    if (col == 7) return std::string(kAnySpecialKey);
    if (col == 6) return std::string(kCrossOrBombKey);
  }
  if (level.levelHeadRandm) {
    const auto entry = level.topDownData.find(col);
    if (entry != level.topDownData.end() && entry->second.kind != kinds::kNone) {
      const SpawnOverride& spawn = entry->second;
      if (spawn.always) return spawn.key;
      // With a chance of 30, a draw of 30 still gives the key and 31 gives none.
      return RandomInt(0, kPercent) <= spawn.chance ? spawn.key : "";
    }
  }
  return "";
}

// Returns the key that may spawn, or an empty one where a quota, an anchor rule or a finished goal
// refuses it.
std::string ObjGeneration::GetDDOverKey(const std::string& key, int col) {
  LevelManager& level = *ownLevel().levelManager;
  const ObjKind kind = PieceKind(key);
  for (const Quota& quota : Quotas()) {
    if (!(level.*quota.flag) || std::ranges::find(quota.kinds, kind) == quota.kinds.end()) continue;
    // Tested before the count is taken: a counter that starts at 0 lets five pieces through, at 0,
    // -1, -2, -3 and -4, and refuses at -5.
    if (level.*quota.counter < kQuotaClosesBelow) return "";
    --(level.*quota.counter);
  }
  if (level.isXN && kind == kinds::kAnchor) {
    bool column_has_one = false;
    for (int row = 0; row < objArray.rows(); ++row) {
      const Obj* piece = At(row, col);
      column_has_one = column_has_one || (piece && piece->data.kind() == kinds::kAnchor);
    }
    if (level.iAddXn < kQuotaClosesBelow || column_has_one) return "";
    --level.iAddXn;
    return "NXN";
  }
  return checkRW(key) ? "" : key;
}

// True when a goal for this key has nothing left to collect. The key is then remembered in
// rwoklist and answered from there, without reading the goals again.
bool ObjGeneration::checkRW(const std::string& key) {
  if (std::ranges::find(rwoklist, key) != rwoklist.end()) return true;
  for (const Ref<GoalItem>& goal : ownLevel().boardScreen->Goals()) {
    if (goal && goal->key == key && goal->numberint <= 0) {
      rwoklist.push_back(key);
      return true;
    }
  }
  return false;
}

void ObjGeneration::FullObjInTempObj() {
  for (int row = 0; row < objArray.rows(); ++row) {
    for (int col = 0; col < objArray.columns(); ++col) {
      const Obj* piece = At(row, col);
      // Pieces of a type above 5, or in the middle of some other state, are not copied; their
      // cells keep what the plan already held.
      if (piece == nullptr || piece->data.type > 5 || piece->data.objState != ObjState::None) continue;
      cobjArry.at(row, col) = CObj{.key = piece->data.key(),
                                   .skill = piece->data.skillType != SkillType::None,
                                   .D = false,
                                   .IsObj = true};
    }
  }
}

void ObjGeneration::FullInRand(bool completes_deal) {
  for (int row = 0; row < cobjArry.rows(); ++row) {
    for (int col = 0; col < cobjArry.columns(); ++col) {
      CObj& cell = cobjArry.at(row, col);
      if (PieceKind(cell.key) != kinds::kRandom) continue;
      if (completes_deal) {
        cell.key = DealtKey(row, col);
        continue;
      }
      cell.key = getcrush3() ? getRandKey() : getKeyNoCrush(row, col);
    }
  }
}

bool ObjGeneration::getcrush3() const {
  // With crush3 at 30, a draw of 29 passes and 30 does not. A pass skips the neighbour test of
  // getKeyNoCrush.
  return Ulti::RandomInt(0, kPercent) < ownLevel().levelManager->crush3;
}

// Tries the colours in shuffled order and takes the first that completes no group of
// kRefillAvoids. The neighbours are read from the board, not from the plan, so other pieces of the
// same refill are not seen.
std::string ObjGeneration::getKeyNoCrush(int row, int col) const {
  std::vector<std::string> keys;
  for (const LevelObject& entry : ownLevel().levelManager->gemSpawnChance) keys.push_back(entry.key);
  // An empty table gives the colour that a weighted draw would. No colour at all would leave the tile
  // without a piece, asked for again by every drop pass and never filled.
  if (keys.empty()) return "A";
  Ulti::Shuffle(keys);
  for (const std::string& key : keys) {
    const bool rejected = std::ranges::any_of(kRefillAvoids, [&](const auto& group) {
      return std::ranges::all_of(
          group, [&](CellOffset offset) { return GetDropTmpKey(row + offset.row, col + offset.col) == key; });
    });
    if (!rejected) return key;
  }
  // Each colour would complete a group, so one is taken all the same rather than leave the cell
  // empty.
  return keys.back();
}

std::string ObjGeneration::GetDropTmpKey(int row, int col) const {
  const Obj* piece = At(row, col);
  return piece != nullptr ? piece->data.key() : std::string(kNoCrush);
}

// Rows run from the bottom up, because GetTopBuildPos stacks each new piece of a column above the
// one before. The other way round, pieces bound for lower cells would start above those bound for
// higher ones.
void ObjGeneration::CreateTopDropKey() {
  for (int row = 0; row < cobjArry.rows(); ++row) {
    for (int col = 0; col < cobjArry.columns(); ++col) {
      const CObj& cell = cobjArry.at(row, col);
      if (!cell.key.empty() && !cell.IsObj) ObjInstantiate_Top2(row, col, cell.key, cell.D);
    }
  }
}

namespace {

/// The special that a spawned key stands for, drawn where it is random; -1 for a plain key.
int CreateIdOf(ObjKind kind) {
  switch (kind.family) {
    case Family::AnySpecial:
      // A draw of 2 gives 5, while a draw of 3 leads to a second draw from 1 to 4.
      return Ulti::RandomInt(1, 10) < 3 ? 5 : Ulti::RandomInt(1, 4);
    case Family::CrossOrBomb:
      return Ulti::RandomInt(1, 10) > 7 ? 5 : 4;
    case Family::AnyLine: {
      const int r = Ulti::RandomInt(1, 10);
      // A draw of 3 gives 1, 7 gives 2 and 8 gives 3.
      return r < 4 ? 1 : r < 8 ? 2 : 3;
    }
    case Family::SpecialOfForm:
      return kind.form >= 1 && kind.form <= kLastSpawnForm ? kind.form : -1;
    default:
      return -1;
  }
}

}  // namespace

// The piece takes its grid cell at once, while its object still stands above the board, so At
// finds it there before it has landed.
Obj& ObjGeneration::ObjInstantiate_Top2(int row, int col, const std::string& key, bool) {
  Object& game = *ownLevel().poolManager->OutObjStack().game;
  game.SetScale(1);
  Obj& piece = *game.Get<Obj>();
  objArray.at(row, col) = piece;
  const ObjKind kind = PieceKind(key);
  const int id = CreateIdOf(kind);
  // A special is built on colour "A" with its id, say 4; an id of -1 keeps the key itself.
  piece.Init(row, col, id == -1 ? key : "A", id, "0");
  if (std::ranges::find(kNoSecondDrop, kind) != std::end(kNoSecondDrop)) piece.data.drop2 = false;
  const float offset = GetTopBuildPos(col, piece);
  const Vec2 top = DataManager::GetPositionByRowCol(ownLevel(), objArray.rows() - 1, col);
  game.SetLocalPosition({top.x, top.y + offset + 2 * DataManager::gridGap});
  piece.dropPath.push_back({static_cast<float>(row), static_cast<float>(col), 0});
  piece.data.enterGame = false;
  piece.data.buildNotDrop = false;
  piece.DropPath(true);
  return piece;
}

// Gives the extra height for a new piece, so that it does not start on top of the column's last
// one. If the board is 800 high and that piece is still at 840, the offset is 40; once it is at
// 800 or below, or gone, the offset is 0.
float ObjGeneration::GetTopBuildPos(int col, Obj& piece) {
  float offset = 0;
  Ref<Obj>& last = buildColLastGameDic.at(col);
  if (last && last->object().LocalPosition().y > DataManager::gridTotalHeight) {
    offset = last->object().LocalPosition().y - DataManager::gridTotalHeight;
  }
  // Stored before the caller has placed the piece; the next call for this column reads its
  // position by then.
  last = piece;
  return offset;
}

}  // namespace tilva::legacy
