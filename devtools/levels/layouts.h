#pragma once

#include <string>
#include <vector>

#include "board/records/level_data.h"
#include "engine/core/math.h"

namespace tilva {

/// Squares of a layout that belong together, row by row from the bottom.
class Zone {
 public:
  void Add(Vec2i square) { squares_.push_back(square); }
  const std::vector<Vec2i>& squares() const { return squares_; }
  int size() const { return static_cast<int>(squares_.size()); }
  bool Has(Vec2i square) const;

  /// The bottom left corners of boxes of `size` that cover it exactly; none if they cannot.
  std::vector<Vec2i> Tiling(Vec2i size) const;
  /// Its unbroken lines along `step`, each in that direction.
  std::vector<std::vector<Vec2i>> Runs(Vec2i step) const;
  /// Its connected parts.
  std::vector<Zone> Patches() const;

 private:
  std::vector<Vec2i> squares_;
};

/// A hand-drawn board: its shape, and the zones that the generator may fill with one kind each.
struct Layout {
  std::string name;
  /// Only the size and the squares are set. Pieces enter at the top of each column and under each hole.
  LevelData board;
  std::vector<Zone> zones;
};

/// Reads a file of layouts (docs/levels.md). Throws with the name of a faulty one.
std::vector<Layout> ParseLayouts(const std::string& text);

/// False for holes, squares that are fallen through, and places off the board.
bool IsPlayable(const LevelData& level, Vec2i square);

}  // namespace tilva
