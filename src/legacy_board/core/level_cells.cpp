/*
 * Answers questions about a level that has already been read, and reads the drop data that belongs
 * to it. `Init` needs the size of a loaded level, because the camera is fitted to it and
 * `LoadDrop` lays out its columns by it. The counts walk the cell layers of that level, and the
 * reader builds single goals from them. One of them also rewrites cells, so it is more than a
 * query.
 */
#include "engine/draw/camera.h"
#include "foundation/tables/my_data.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_camera.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kStarStages = 4;

}  // namespace

LevelManager::LevelManager() = default;

void LevelManager::OnCreate() { ownLevel().levelManager = this; }

// The lists always exist here.
void LevelManager::Init() {
  ownLevel().cameraTr->Init(GribVisibleSize.width, GribVisibleSize.height);
  LoadDrop();
}

// `dropdatastate` turns true only after the last cell is read; an early return leaves the columns
// filled so far, so the flag tells whether they are complete. The text's rows become columns,
// `dropData[col][row]`, counted from the text's first row, without the flip that the cell layers
// get.
void LevelManager::LoadDrop() {
  dropdatastate = false;
  dropData.assign(static_cast<size_t>(GribVisibleSize.width), {});
  const Json drop = Json::parse(MyData::LoadDropData_Text(level()), nullptr, false);
  if (drop.is_discarded() || !drop.is_object() || !drop.contains("obj") || !drop["obj"].is_array()) return;
  const Json& rows = drop["obj"];
  for (int row = 0; row < GribVisibleSize.height; ++row) {
    if (row >= static_cast<int>(rows.size()) || !rows[row].is_array()) return;
    for (int col = 0; col < GribVisibleSize.width; ++col) {
      if (col >= static_cast<int>(rows[row].size()) || !rows[row][col].is_string()) return;
      dropData[col].push_back(CellField(rows[row][col].get<std::string>(), 0));
    }
  }
  dropdatastate = true;
}

bool LevelManager::checkNew() { return levelsType == LevelsType::_9 || levelsType == LevelsType::_11; }

void LevelManager::clearSkillPower() {
  if (DataManager::moveStep() >= 5 && DropCreateSkill > 0) DropCreateSkill = 0;
}

// Numbers 5 and 6 name no special, so a plain cast of the number would give a value that the enum
// does not list.
CreateSkillType LevelManager::GetCreateSkillTypeForID(int KeyID) {
  switch (KeyID) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
      return static_cast<CreateSkillType>(KeyID);
    default:
      return CreateSkillType::NONE;
  }
}

// Zero for types without a case here. For type 3 the call changes the board, though a second call
// gives the same count.
int LevelManager::GetTargetCount() {
  int count = 0;
  for (int row = 0; row < GribVisibleSize.height; ++row) {
    for (int col = 0; col < GribVisibleSize.width; ++col) {
      const ObjKind kind = PieceKindAt(row, col);
      switch (levelsType) {
        case LevelsType::_1:
          count += UnderKindAt(row, col) == kinds::kSand;
          break;
        case LevelsType::_2:
          // One for each collect piece, at its anchor cell: a freed piece pays one token, whatever its size.
          count += !KindOf(GetCollectKey_0(row, col), KeyLayer::Collect).Is(Family::Empty) &&
                   AnchorsAnimal(CellField(collect.at(row, col), 1));
          break;
        case LevelsType::_3:
          if (kind != kinds::kShell) break;
          if (CoverKindAt(row, col) != kinds::kNoCover) {
            ++count;
          } else {
            // An uncovered shell is not counted and becomes a random piece. Text, kind and part
            // change together, because the kind and part grids are worked out at loading and would
            // otherwise still show a shell.
            obj.at(row, col) = "@#@#0#@#";
            pieceKinds.at(row, col) = kinds::kRandom;
            pieceParts.at(row, col) = CellPart::None;
          }
          break;
        case LevelsType::_5:
          count += kind.Is(Family::Star) && kind.form >= 1 && kind.form <= kStarStages;
          break;
        case LevelsType::_6:
          // Each basket adds 9 once, at its anchor; its other cells add nothing.
          if (kind == kinds::kBasket && PiecePartAt(row, col) == CellPart::Anchor) count += 9;
          break;
        default:
          break;
      }
    }
  }
  return count;
}

// Counts the cells that have a tile; the reader subtracts the sand already there to get a type 1
// goal.
int LevelManager::GetTotalDownAffectTargetCount() const {
  if (levelsType != LevelsType::_1) return 0;
  int count = 0;
  for (const std::string& cell : floor) {
    const ObjKind kind = FloorKind(CellField(cell, 0));
    count += kind != kinds::kNoCell && kind != kinds::kOutside;
  }
  return count;
}

std::string LevelManager::GetfloorKey_0(int row, int col) const { return CellField(floor.at(row, col), 0); }
std::string LevelManager::GetTopKey_0(int row, int col) const { return CellField(top.at(row, col), 0); }
std::string LevelManager::GetDownKey_0(int row, int col) const { return CellField(down.at(row, col), 0); }
std::string LevelManager::GetCollectKey_0(int row, int col) const {
  return CellField(collect.at(row, col), 0);
}
std::string LevelManager::GetObjKey_0(int row, int col) const { return CellField(obj.at(row, col), 0); }
std::string LevelManager::GetObjKey_1(int row, int col) const { return CellField(obj.at(row, col), 1); }
std::string LevelManager::GetObjKey_2(int row, int col) const { return CellField(obj.at(row, col), 2); }
std::string LevelManager::GetObjKey_3(int row, int col) const { return CellField(obj.at(row, col), 3); }
std::string LevelManager::GetPortalKey_0(int row, int col) const {
  return CellField(chuansong.at(row, col), 0);
}

}  // namespace tilva::legacy
