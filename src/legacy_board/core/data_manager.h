#pragma once

#include "engine/core/game_static.h"
#include "engine/core/math.h"
#include "foundation/player/level_handover.h"

namespace tilva::legacy {

struct LegacyLevel;

/// The older board's measures and the counters of the level in play.
struct DataManager : tilva::DataManager {
  /// A cell's edge, in world units.
  static constexpr float gridSize = 0.76f;
  static constexpr float ydis = 0.26f;
  static constexpr float hight = 1.32f;
  /// Between the centres of two neighbouring cells.
  static inline float& gridGap = GameStatic(0.76f);
  /// The local y above which a new piece is still outside the board.
  static inline float& gridTotalHeight = GameStatic(0.f);

  /// Moves, score and stars of the level that is loaded.
  static void GameDataInit(const LegacyLevel& level);
  /// The centre of a cell of the level's board, also of one just outside it.
  static Vec2 GetPositionByRowCol(const LegacyLevel& level, int row, int col);
  static void SetGridTotalHeight(const LegacyLevel& level, int h);
  /// The cells of the level's board, edge to edge.
  static Rect BoardRect(const LegacyLevel& level);
};

}  // namespace tilva::legacy
