// Placing pieces and buildings in the editor.

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board_elements/buildings/base_build.h"
#include "engine/core/log.h"
#include "engine/ui/toggle.h"
#include "level/placement.h"
#include "tools/editor/editor_log.h"
#include "tools/editor/editor_squares.h"
#include "tools/editor/game_editor.h"

namespace tilva {
namespace {

/// The brush's values of a record for `kind`, from the options and fields of the editor.
BlockDtat BrushRecord(const GameEditor& editor, const PieceKind& kind, Vec2i at) {
  // The index of the option chosen in the palette, from 0. BlockBrushClick resets it to 0 and
  // SetBlockOptions sets it.
  const int option = editor.blockOptionsId;
  BlockDtat record{at.x, at.y, kind.id()};
  // The first matching branch wins, so the shapes come before the size test further down: a drill,
  // line or curtain that covers several squares must not fall into it. Forms count from 1 here, so
  // option 0 gives form 1. NumberIn gives 0 for an empty field, which the floor turns into a
  // length of 1.
  if (kind.shape == PieceShape::kDrill || kind.shape == PieceShape::kLine) {
    record.form = option + 1;
    record.l = std::max(NumberIn(editor.blockLength), 1);
  } else if (kind.shape == PieceShape::kCurtain) {
    // A curtain is at least 2 by 2 with a length of 1, whatever the fields hold: an empty width
    // reads as 0 and becomes 2, while 5 stays 5. The option plays no part in it.
    record.w = std::max(NumberIn(editor.blockSizeX), 2);
    record.h = std::max(NumberIn(editor.blockSizeY), 2);
    record.l = std::max(NumberIn(editor.blockLength), 1);
  } else if (kind.type == BlockType::mine || kind.type == BlockType::cup) {
    // Zero is a valid value here, so the floor only stops negatives: -3 becomes 0.
    record.l = std::max(NumberIn(editor.blockLength), 0);
  } else if (kind.size != Vec2i{1, 1}) {
    // Kinds larger than one square take the option unshifted, so option 0 is form 0, unlike the
    // drills and obstacles.
    record.form = option;
  } else if (kind.type == BlockType::rocket) {
    // Any other option draws a way at random.
    record.form = option == 0 || option == 1 ? option : 2;
  } else if (kind.type == BlockType::bowtie) {
    record.form = option;
  } else if (kind.type == BlockType::nianye) {
    // Painted jelly is spread already; a jelly with a hit point is one that has still to be spread.
    record.form = 0;
  } else if (kind.family == PieceFamily::kObstacle || kind.family == PieceFamily::kUnderLayer ||
             kind.type == BlockType::chain) {
    // Shifted by one like the drills: option 2 gives form 3.
    record.form = option + 1;
  }
  // A kind that matched no branch keeps the record's default form and sizes, and the chosen option
  // is ignored for it.
  return record;
}

}  // namespace

// Takes an index into `board.blocks`, not a kind's id, and looks the id up for the record. Returns
// null, with nothing placed, when the square is unplayable or occupied or the index is out of
// range.
Block* GameEditor::CreateBlock(Cell& square, int template_index, int form, int w, int h, int l) {
  if (!square.IsPlayable() || square.IsOccupied()) return nullptr;
  if (template_index < 0 || template_index >= std::ssize(board.blocks)) return nullptr;
  const BlockDtat record{
      square.coordinate.x, square.coordinate.y, board.blocks[template_index]->id(), form, w, h, l};
  return tilva::CreateBlock(board, record, {.editor = true});
}

// Repeats the checks of the longer overload because BrushRecord needs a valid kind, so the index
// has to be proved before `board.blocks` is read. The record's form and sizes are then handed on,
// and that overload builds the final record from them.
Block* GameEditor::CreateBlock(Cell& square) {
  if (!square.IsPlayable() || square.IsOccupied()) return nullptr;
  const int index = board.editorSelectedId;
  if (index < 0 || index >= std::ssize(board.blocks)) return nullptr;
  const BlockDtat record = BrushRecord(*this, *board.blocks[index], square.coordinate);
  return CreateBlock(square, index, record.form, record.w, record.h, record.l);
}

// Fills two containers with the same squares: `editorGridsBuildMap` finds one by [column][row],
// and `buildGrids` is the flat list that OnBuildChange destroys them through. The flat list is
// appended to and not cleared here, so both should be empty on entry; OnBuildChange calls this
// only while the map is empty.
void GameEditor::CreateEditor2(int columns, int rows) {
  editorGridsBuildMap.assign(columns, std::vector<Ref<EditorBuildMapGrid>>(rows));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Object& square = editorNode->AddChild("building square");
      square.SetWorldPosition(BuildMapSquarePosition(*board.cellMatrix, {column, row}));
      EditorBuildMapGrid& map_square = square.Add<EditorBuildMapGrid>();
      map_square.SetCoordinate(column, row);
      editorGridsBuildMap[column][row] = &map_square;
      buildGrids.emplace_back(&map_square);
    }
  }
}

// Brings the building map in line with its switch. Off destroys the squares and the buildings; on
// creates the squares only if there are none, so a second call while on keeps the map and its
// buildings. Without a cell matrix there is no column count to use, and the switch goes back to
// off.
void GameEditor::OnBuildChange() {
  const bool on = onBuild->IsOn();
  if (!on) {
    for (const Ref<EditorBuildMapGrid>& square : buildGrids) {
      if (square) square->object().DestroyNow();
    }
    buildGrids.clear();
    editorGridsBuildMap.clear();
    inBuildMapGrid = nullptr;
    // The test skips buildings that RemoveBuildingAt has destroyed already, since their entries
    // stay in the list.
    for (const Ref<BaseBuild>& building : builds) {
      if (building) building->object().DestroyNow();
    }
  } else if (editorGridsBuildMap.empty()) {
    if (board.cellMatrix) {
      CreateEditor2(board.cellMatrix->size.x, kBuildMapRows);
    } else {
      onBuild->SetOnSilently(false);
      LogInfo("请先创建方块矩阵");
      Editor_Logs::Log("无法创建建筑地图，请先创建方块矩阵!", Editor_Logs::failure);
    }
  }
  // Asks the switch again instead of using `on`, which is out of date when the missing matrix has
  // just turned it off.
  buildBursh->SetActive(onBuild->IsOn());
}

namespace {

/// The squares of the building map that a loaded building covers come to point at it.
void MarkFootprint(const std::vector<std::vector<Ref<EditorBuildMapGrid>>>& map, const BuildData& record,
                   BaseBuild& building) {
  // Indexes the kinds without a check, so call it only for a record that PlaceBuilding accepted.
  // The loops clip the footprint to the map: a building 3 wide at x = -1 marks columns 0 and 1,
  // and an empty map marks nothing.
  const Vec2i extent = BuildingKinds()[record.id].size;
  for (int y = std::max(record.y, 0); y < std::min(record.y + extent.y, kBuildMapRows); ++y) {
    for (int x = std::max(record.x, 0); x < std::min<int>(record.x + extent.x, std::ssize(map)); ++x)
      map[x][y]->build = &building;
  }
}

}  // namespace

// Replaces all buildings with those of `level`. The switch goes off first, which tears down the
// old map, and back on only for a level with buildings, which makes a fresh one.
void GameEditor::LoadBuildings(const LevelData& level) {
  onBuild->SetOnSilently(false);
  OnBuildChange();
  // Must follow the switch-off pass above, which reaches the old buildings through `builds`; with
  // the list emptied first they would stay in the scene.
  builds.clear();
  board.builds.clear();
  if (level.buildLevel) {
    onBuild->SetOnSilently(true);
    // Creates the squares before the loop, as MarkFootprint writes into them.
    OnBuildChange();
    for (const BuildData& record : level.builds.value_or(std::vector<BuildData>())) {
      // An id past the templates is skipped, as the loader skips it.
      BaseBuild* building = PlaceBuilding(board, record);
      if (!building) continue;
      builds.emplace_back(building);
      MarkFootprint(editorGridsBuildMap, record, *building);
    }
  }
  board.buildsCount = std::ssize(board.builds);
  LogInfo("build count {}data length {}", board.buildsCount, level.builds ? level.builds->size() : 0);
  Editor_Logs::Log("放置成功", Editor_Logs::blue);
}

// Works in two passes: it first gathers the squares under the building and gives up if one is
// taken, then places and marks. A refusal therefore leaves the map unchanged.
void GameEditor::PlaceBuildingAt(EditorBuildMapGrid& square) {
  const auto kinds = BuildingKinds();
  if (buildBrushID < 0 || buildBrushID >= std::ssize(kinds)) return;
  const Vec2i extent = kinds[buildBrushID].size;
  const Vec2i at = square.coordinate;
  std::vector<EditorBuildMapGrid*> covered;
  for (int y = at.y; y < at.y + extent.y; ++y) {
    for (int x = at.x; x < at.x + extent.x; ++x) {
      // A building may hang over the right or top edge; only its squares on the map are checked
      // and marked. With 9 columns, one 3 wide at x = 8 takes column 8 alone. The lower bounds
      // need no test, as `at` is a square of the map.
      if (x >= std::ssize(editorGridsBuildMap) || y >= kBuildMapRows) continue;
      EditorBuildMapGrid& map_square = *editorGridsBuildMap[x][y];
      if (map_square.build) {
        LogInfo("当前位置被占用，无法放置 ({}, {})", at.x, at.y);
        Editor_Logs::Log("当前位置被占用，无法放置", Editor_Logs::failure);
        return;
      }
      covered.push_back(&map_square);
    }
  }
  BaseBuild* building = PlaceBuilding(board, {buildBrushID, kinds[buildBrushID].sethp, at.x, at.y});
  builds.emplace_back(building);
  board.buildsCount = std::ssize(board.builds);
  // Every covered square points at the building, so it can be removed from any of them and blocks
  // placing on all of them.
  for (EditorBuildMapGrid* map_square : covered) {
    map_square->build = building;
    LogDebug("设置了");
  }
  LogInfo("放置成功({}, {})", at.x, at.y);
  Editor_Logs::Log("放置成功", Editor_Logs::blue);
}

// Works from any square of the footprint. Only the building is destroyed: the references held by
// its other squares then count as empty, so they need no clearing.
void GameEditor::RemoveBuildingAt(EditorBuildMapGrid& square) {
  const Vec2i at = square.coordinate;
  if (BaseBuild* building = square.build) {
    building->object().DestroyNow();
    LogInfo("移除成功 ({}, {})", at.x, at.y);
    Editor_Logs::Log("移除成功", Editor_Logs::failure);
  } else {
    LogInfo("当前位置是空的 ({}, {})", at.x, at.y);
    Editor_Logs::Log("当前位置是空的", Editor_Logs::failure);
  }
}

}  // namespace tilva
