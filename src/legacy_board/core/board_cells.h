/*
 * Answers small questions about one level for code that picks cells: how large the board is, what
 * stands in a cell and what floor it has. In the look-ups x is the row and y the column, which
 * Cell keeps in its vector. They read the level and change nothing in it.
 */
#pragma once

// What the older board's cell look-ups share: the board's extent and what stands in a cell, for the code
// that picks cells and shapes.

#include <string_view>

#include "legacy_board/core/board_geometry.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy::Ulti::board_cells {

struct Board {
  int rows = 0, cols = 0;
};
inline Board BoardExtent(const LegacyLevel& level) {
  return {level.levelManager->GribVisibleSize.height, level.levelManager->GribVisibleSize.width};
}
inline Obj* PieceAt(const LegacyLevel& level, int x, int y) { return level.objGeneration->At(x, y); }
inline TopObj* CoverAt(const LegacyLevel& level, int x, int y) { return level.topGeneration->At(x, y); }
// A cell that the grid does not find and a cell that holds nothing both give null.
inline const DownObj* DownAt(const LegacyLevel& level, int x, int y) {
  const Ref<DownObj>* down = level.downGeneration->downArray.Find(x, y);
  return down != nullptr && *down ? down->get() : nullptr;
}
inline bool HasFloor(const LegacyLevel& level, int x, int y) {
  return OnBoard(level, x, y) && !isFloorNull(level, x, y);
}
inline bool HasFloorKey(const LegacyLevel& level, int x, int y, std::string_view key) {
  // This test comes first so that at() is asked only for a cell on the board.
  if (!HasFloor(level, x, y)) return false;
  return level.gridGeneration->floorObjArray.at(x, y)->floor.Key == key;
}
inline Vec2 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
inline bool IsSpecial(const Obj& piece) { return piece.data.skillType != SkillType::None; }

}  // namespace tilva::legacy::Ulti::board_cells
