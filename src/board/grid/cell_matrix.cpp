/*
 * Builds the grid and finds its squares by coordinate or by point. `Find` indexes `cells_` as row
 * times width plus column, so the constructor must keep rows in the outer loop.
 */
#include "board/grid/cell_matrix.h"

#include <cmath>

#include "board/grid/cell.h"
#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace tilva {

CellMatrix::CellMatrix(Vec2i columns_and_rows) : size(columns_and_rows) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // The columns are centred; the rows lie half a square lower than that.
      Object& square = object().AddChild("cell").At(x - size.x / 2.f + .5f, y - size.y / 2.f);
      cells_.push_back(&square.Add<Cell>(*this, Vec2i{x, y}));
    }
  }
}

Cell& CellMatrix::At(Vec2i at) const {
  Cell* square = Find(at);
  if (!square) Fail("the square {},{} is off the board", at.x, at.y);
  return *square;
}

Cell* CellMatrix::Touched(Vec2 point) const {
  if (cells_.empty()) return nullptr;
  // Adding half puts square edges on whole numbers: 0.4 left of the first centre gives column 0,
  // 0.6 left gives -1 and so null.
  Cell* square = Find(glm::floor(point - cells_.front()->position() + .5f));
  return square && square->bc2d ? square : nullptr;
}

void CellMatrix::UpdateCellImage() {
  for (Cell* square : cells_) square->UpdateBorder();
}

}  // namespace tilva
