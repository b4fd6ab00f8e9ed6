/*
 * Resets the counters of a level and turns board cells into local coordinates, with x centred on
 * the board's width. The board's rectangle and the column gap come from that same conversion, so
 * they follow any change to it.
 */
#include "legacy_board/core/data_manager.h"

#include "legacy_board/core/level_manager.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

void DataManager::GameDataInit(const LegacyLevel& level) {
  alreadyMoveStep = 0;
  SetMoveStep(level.levelManager->moveStep);
  score = 0;
  star = 0;
}

// On a board 9 wide and 9 high, column 4 lies at x = 0 and row 0 at y = -0.26 * 9 - 1.32 = -3.66;
// y grows with the row.
Vec2 DataManager::GetPositionByRowCol(const LegacyLevel& level, int row, int col) {
  const Size size = level.levelManager->GribVisibleSize;
  return {gridSize * static_cast<float>(col + 1) - static_cast<float>(size.width) * gridSize * 0.5f -
              gridSize * 0.5f,
          gridSize * static_cast<float>(row) - ydis * static_cast<float>(size.height) - hight};
}

Rect DataManager::BoardRect(const LegacyLevel& level) {
  const Size size = level.levelManager->GribVisibleSize;
  const Vec2 half{gridSize / 2, gridSize / 2};
  return {GetPositionByRowCol(level, 0, 0) - half,
          GetPositionByRowCol(level, size.height - 1, size.width - 1) + half};
}

void DataManager::SetGridTotalHeight(const LegacyLevel& level, int h) {
  gridTotalHeight = gridSize * static_cast<float>(h - 1) - ydis * static_cast<float>(h) - hight;
  gridGap = GetPositionByRowCol(level, 0, 1).x - GetPositionByRowCol(level, 0, 0).x;
}

}  // namespace tilva::legacy
