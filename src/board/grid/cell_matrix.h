#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Cell;

/// Steps on the grid. Row 0 is the bottom.
namespace step {
inline constexpr Vec2i kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};
/// In the order in which the rules visit them.
inline constexpr std::array<Vec2i, 4> kNeighbours{kUp, kDown, kLeft, kRight};
}  // namespace step

/// The grid of squares. They are children of its object, and come and go with it.
class CellMatrix final : public Component {
 public:
  explicit CellMatrix(Vec2i columns_and_rows);

  bool CellMatrixEdgeDetection(Vec2i at) const {
    return at.x >= 0 && at.x < size.x && at.y >= 0 && at.y < size.y;
  }
  /// Null off the grid.
  Cell* Find(Vec2i at) const { return CellMatrixEdgeDetection(at) ? cells_[at.y * size.x + at.x] : nullptr; }
  /// Throws off the grid.
  Cell& At(Vec2i at) const;
  /// By id: row by row from the bottom, each from the left.
  const std::vector<Cell*>& cells() const { return cells_; }
  /// The square under a point of the world that takes touches; or null.
  Cell* Touched(Vec2 point) const;

  /// Redraws every square and the frame round them.
  void UpdateCellImage();

  const Vec2i size;

 private:
  std::vector<Cell*> cells_;
};

}  // namespace tilva
