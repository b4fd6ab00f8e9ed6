// The board manager's grid and the fill of a level's board without ready lines or squares.

#include <array>
#include <utility>

#include "engine/core/object.h"
#include "engine/time/random.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/completing_cells.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr std::string_view kCreateError = "CreateError";
constexpr std::string_view kOffBoard = "ERROR";

/// "A_B" to "F_B" count as their colour.
std::string BaseColour(std::string key) {
  // Only a key of that length can be one; the length spares the reading of every plain colour.
  if (key.size() == 1 + key_rules::kLikeColourMark.size() && PieceKind(key).Is(Family::LikeColour))
    key.resize(1);
  return key;
}

}  // namespace

Obj* ObjGeneration::At(int row, int col) const {
  const Ref<Obj>* cell = objArray.Find(row, col);
  return cell != nullptr ? cell->get() : nullptr;
}

void ObjGeneration::ClearCell(const Obj& piece) {
  Ref<Obj>* cell = objArray.Find(piece.data.row(), piece.data.col());
  if (cell != nullptr && cell->get() == &piece) *cell = nullptr;
}

void ObjGeneration::Clear() { removeStr_List.clear(); }

bool ObjGeneration::Init() {
  bool filled = false;
  for (int pass = 0; pass < kFillPasses && !filled; ++pass) filled = ObjInit();
  buildColLastGameDic.assign(static_cast<size_t>(ownLevel().levelManager->GribVisibleSize.width), nullptr);
  return filled;
}

bool ObjGeneration::ObjInit() {
  const Size size = ownLevel().levelManager->GribVisibleSize;
  isInitEnd = false;
  _objSkillArray = Grid<int>(size.height, size.width);
  _ObjArray = Grid<std::string>(size.height, size.width);
  const GridGeneration& grid = *ownLevel().gridGeneration;
  const auto planned = [this, &grid](int row, int col) {
    const FloorObj* tile = grid.floorObjArray.at(row, col);
    if (tile == nullptr) return false;
    const bool covered = ownLevel().topGeneration->At(row, col);
    if (FloorFlag(tile->floor.Key, static_cast<int>(DataGameFloorType::isnull)) && !covered) return false;
    return !(tile->floor.kind == kinds::kKeptEmpty &&
             ownLevel().levelManager->PieceKindAt(row, col) == kinds::kRandom);
  };
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      if (planned(row, col) && ObjInstantiateInit(row, col) == kCreateError) return false;
    }
  }
  // The plan looks at the cells where the pieces stand now; the first fall moves some of them. A line
  // ready once they have fallen would clear itself before the player's first move.
  if (ReadyLineAtRest()) return false;
  isInitEnd = true;
  objArray = Grid<Ref<Obj>>(size.height, size.width);
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      const std::string& key = _ObjArray.at(row, col);
      if (key.empty()) continue;
      const std::string field0 = ownLevel().levelManager->GetObjKey_0(row, col);
      if (PieceKind(field0) == kinds::kAnchor) ownLevel().levelManager->isXN = true;
      if (CoverKind(field0).IsLock()) ownLevel().levelManager->istopsuo = true;
      ObjInstantiate(row, col, key, _objSkillArray.at(row, col),
                     ownLevel().levelManager->GetObjKey_2(row, col));
    }
  }
  ownLevel().pieceObjects->InitBoardLines(*this);
  return true;
}

std::string ObjGeneration::ObjInstantiateInit(int row, int col) {
  std::string key = ownLevel().levelManager->GetObjKey_0(row, col);
  const std::string field2 = ownLevel().levelManager->GetObjKey_2(row, col);
  const std::string field3 = ownLevel().levelManager->GetObjKey_3(row, col);
  if (PieceKind(key) == kinds::kRandom) {
    key = field3;
    if (PieceKind(field3) == kinds::kRandom) {
      key = RandomCandy(row, col, "");
      if (key == kCreateError) return key;
    }
  } else if (!PieceKind(key).Is(Family::Collector)) {
    // The special that the level gives the piece: a field that is no number ("@" where the level gives
    // none) gives none. A collector keeps its count there, which makes no special of it.
    if (const auto id = TryParseInt(field2)) {
      _objSkillArray.at(row, col) = static_cast<int>(LevelManager::GetCreateSkillTypeForID(*id));
    }
  }
  if (PieceKind(field3) != kinds::kColourBomb) _ObjArray.at(row, col) = key;
  return key;
}

Obj& ObjGeneration::ObjInstantiate(int row, int col, const std::string& key, int createSkill,
                                   std::string_view field2) {
  Object& game = *ownLevel().poolManager->OutObjStack().game;
  game.SetScale(1);
  Obj& piece = *game.Get<Obj>();
  objArray.at(row, col) = piece;
  piece.Init(row, col, key, createSkill, field2);
  piece.data.buildNotDrop = false;
  return piece;
}

std::string ObjGeneration::RandomCandy(int row, int col, const std::string& avoid) {
  for (int draw = 0; draw < kColourDraws; ++draw) {
    const std::string key = getRandKey();
    const auto shows = [&](CellOffset offset) {
      return GetMapKey(row + offset.row, col + offset.col) == key;
    };
    const bool rejected =
        std::ranges::any_of(kDealAvoids,
                            [&](const auto& group) { return std::ranges::all_of(group, shows); }) ||
        (!avoid.empty() && key == avoid);
    if (!rejected) return key;
  }
  return std::string(kCreateError);
}

std::string ObjGeneration::GetMapKey(int row, int col) const {
  if (!_ObjArray.Contains(row, col)) return std::string(kOffBoard);
  if (isInitEnd) {
    if (const Obj* piece = At(row, col)) return BaseColour(piece->data.key());
  } else if (!_ObjArray.at(row, col).empty()) {
    return BaseColour(_ObjArray.at(row, col));
  }
  return BaseColour(ownLevel().levelManager->GetObjKey_0(row, col));
}

namespace {

bool Covered(LegacyLevel& level, int row, int col) { return level.topGeneration->At(row, col) != nullptr; }

bool Drops(const std::string& key) { return DataGameObj::Instance().Flag(key, DataGameObjType::b_Drop); }

/// The row that the piece at (row, col) falls to, straight down over empty tiles and the holes that let
/// pieces through, as it does in play; -1 if it stays.
int Landing(LegacyLevel& level, const GridGeneration& grid, const Grid<std::string>& keys, int row, int col) {
  int landing = -1;
  for (int below = row - 1; below >= 0; --below) {
    if (!keys.at(below, col).empty() || Covered(level, below, col)) break;
    if (!grid.CheckFloorNull(below, col)) {
      landing = below;
    } else if (!grid.CheckFloorIs_MoveDown(below, col)) {
      break;
    }
  }
  return landing;
}

/// Lets the dealt pieces fall as they would in play, with the marks of the drawn colours.
void Settle(LegacyLevel& level, const GridGeneration& grid, Grid<std::string>& keys, Grid<char>& drawn) {
  for (int col = 0; col < keys.columns(); ++col) {
    for (int row = 1; row < keys.rows(); ++row) {
      if (keys.at(row, col).empty() || !Drops(keys.at(row, col)) || Covered(level, row, col)) continue;
      const int landing = Landing(level, grid, keys, row, col);
      if (landing < 0) continue;
      keys.at(landing, col) = std::exchange(keys.at(row, col), std::string());
      drawn.at(landing, col) = std::exchange(drawn.at(row, col), 0);
    }
  }
}

/// The cells of a line of three across, one up, and a square, from their lowest-left cell.
constexpr std::array<std::array<CellOffset, 4>, 3> kReadyGroups{{
    {{{0, 0}, {0, 1}, {0, 2}, {0, 2}}},
    {{{0, 0}, {1, 0}, {2, 0}, {2, 0}}},
    {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
}};

/// Whether the group from (row, col) is of one colour, with a drawn colour in it.
bool DealtGroup(const Grid<std::string>& keys, const Grid<char>& drawn, int row, int col,
                const std::array<CellOffset, 4>& group) {
  const std::string colour = BaseColour(keys.at(row, col));
  if (colour.empty()) return false;
  bool dealt = false;
  for (const CellOffset offset : group) {
    const int r = row + offset.row;
    const int c = col + offset.col;
    if (!keys.Contains(r, c) || BaseColour(keys.at(r, c)) != colour) return false;
    dealt = dealt || drawn.at(r, c);
  }
  return dealt;
}

}  // namespace

bool ObjGeneration::ReadyLineAtRest() const {
  const int rows = _ObjArray.rows();
  const int cols = _ObjArray.columns();
  Grid<std::string> keys = _ObjArray;
  // A line that the level itself lays out is the maker's; only a line with a drawn colour is the deal's.
  Grid<char> drawn(rows, cols);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col)
      drawn.at(row, col) = ownLevel().levelManager->PieceKindAt(row, col) == kinds::kRandom &&
                           PieceKind(ownLevel().levelManager->GetObjKey_3(row, col)) == kinds::kRandom;
  }
  Settle(ownLevel(), *ownLevel().gridGeneration, keys, drawn);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      for (const auto& group : kReadyGroups) {
        if (DealtGroup(keys, drawn, row, col, group)) return true;
      }
    }
  }
  return false;
}

std::string ObjGeneration::DealtKey(int row, int col) const {
  std::vector<std::string> keys;
  for (const LevelObject& entry : ownLevel().levelManager->gemSpawnChance) keys.push_back(entry.key);
  if (keys.empty()) return "A";
  Ulti::Shuffle(keys);
  // The board's pieces, and the colours already planned for this refill.
  const auto shows = [this](int r, int c) {
    if (!cobjArry.Contains(r, c)) return std::string(kOffBoard);
    const CObj& planned = cobjArry.at(r, c);
    if (!planned.IsObj && !planned.key.empty() && PieceKind(planned.key) != kinds::kRandom)
      return BaseColour(planned.key);
    const Obj* piece = At(r, c);
    return piece != nullptr ? BaseColour(piece->data.key()) : std::string(kOffBoard);
  };
  for (const std::string& key : keys) {
    const bool rejected = std::ranges::any_of(kDealAvoids, [&](const auto& group) {
      return std::ranges::all_of(
          group, [&](CellOffset offset) { return shows(row + offset.row, col + offset.col) == key; });
    });
    if (!rejected) return key;
  }
  return keys.back();
}

std::string ObjGeneration::getRandKey() const {
  const auto& table = ownLevel().levelManager->gemSpawnChance;
  int sum = 0;
  for (const LevelObject& entry : table) sum += entry.value;
  const int r = RulesRandom().Int(0, sum);
  int running = 0;
  for (const LevelObject& entry : table) {
    running += entry.value;
    if (running > r) return entry.key;
  }
  return "A";
}

}  // namespace tilva::legacy
