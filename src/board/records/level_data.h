#pragma once

#include <optional>
#include <vector>

#include "foundation/nrbf/binding.h"

namespace tilva {

inline constexpr int kMaxColumns = 9;
inline constexpr int kMaxRows = 11;

using nrbf::Grid;

template <class T>
bool Contains(const Grid<T>& grid, int x, int y) {
  return x >= 0 && x < grid.columns && y >= 0 && y < grid.rows;
}

/// The one kind that a generator square drops.
struct GeneratorData {
  int id = 0;
  bool fixedGenerate = false;
  bool fixedTargetCount = false;  ///< Only as often as the square's entry of `cellFixedCounts` says.
  bool operator==(const GeneratorData&) const = default;
};

/// The scripted drops of a generator square; with neither flag set, each drop is a random entry.
struct GenerateListData {
  std::vector<int> list;
  std::optional<std::vector<int>> form;  ///< One for each entry; not 0 makes a rocket vertical.
  bool loop = false;
  bool once = false;
  bool operator==(const GenerateListData&) const = default;
};

/// One square of a level.
struct CellData {
  enum Type { kNormal = 0, kGenerator = 1, kHole = 2, kPassThrough = 3 };

  int type = kNormal;
  GeneratorData generatorData;
  std::optional<GenerateListData> generateListData;
  bool operator==(const CellData&) const = default;
};

/// One placed piece. What `form`, `w`, `h` and `l` mean depends on the kind (docs/levels.md).
struct BlockDtat {
  int x = 0;
  int y = 0;
  int id = 0;
  int form = 0;
  int w = 1;
  int h = 1;
  int l = 1;
  int priority = 0;
  bool operator==(const BlockDtat&) const = default;
};

/// One goal.
struct CollectData {
  int id = 0;
  int count = 0;
  bool operator==(const CollectData&) const = default;
};

/// A further kind in the drop list, and its weight.
struct FallData {
  int id = 0;
  int pro = 0;
  bool operator==(const FallData&) const = default;
};

/// One building. `id` is the index of its template; `hp` is stored but never applied.
struct BuildData {
  int id = 0;
  int hp = 0;
  int x = 0;
  int y = 0;
  bool operator==(const BuildData&) const = default;
};

/// A whole level, field for field as its file holds it. Fields without a comment are the editor's alone.
struct LevelData {
  int x = 0;                                 ///< Columns.
  int y = 0;                                 ///< Rows.
  Grid<CellData> cellDatas;                  ///< Row 0 is the bottom.
  std::optional<Grid<int>> cellFixedCounts;  ///< Limits of the fixed drops; below 1 is no limit.
  std::vector<BlockDtat> blockData;          ///< Pieces.
  std::vector<BlockDtat> topData;            ///< Covers.
  std::vector<BlockDtat> bottomData;         ///< Under-layers.
  int controls = 0;                          ///< Moves.
  std::vector<CollectData> collects;         ///< Goals, in display order.
  float levelTime = 0;
  int oldskillx = 0;
  int oldskillv = 0;
  int oldskillh = 0;
  int oldskillt = 0;
  int oldskillC = 0;
  int oldskillcc = 0;
  int oldskillp = 0;
  int oldcrushp = 0;
  int redProbability = 0;  ///< This and the next six are weights in the drop list.
  int greenProbability = 0;
  int blueProbability = 0;
  int yellowProbability = 0;
  int purpleProbability = 0;
  int coinProbability = 0;
  int eggProbability = 0;
  int clearProbability = 0;
  int skillProbability = 0;  ///< Difficulty: the percent chance of a run of one colour...
  int airplaneProbability = 0;
  int rocketHProbability = 0;
  int rocketVProbability = 0;
  int bombProbability = 0;
  int ballProbability = 0;
  int k = 0;  ///< ...once a column has changed colour this often.
  int pn = 0;
  int px = 0;
  int p1 = 0;
  int p2 = 0;
  int lastCount = 0;
  std::optional<std::vector<FallData>> fallDatas;  ///< Further kinds that drop.
  bool buildLevel = false;                         ///< The level is won by knocking down `builds`.
  std::optional<std::vector<BuildData>> builds;

  bool operator==(const LevelData&) const = default;
};

}  // namespace tilva
