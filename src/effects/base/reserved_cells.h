#pragma once

#include <vector>

#include "board/grid/cell.h"

namespace tilva {

/// The squares that one effect keeps occupied, so that it releases exactly those, once.
class ReservedCells {
 public:
  void Reserve(Cell& square) {
    square.AddOccupy();
    cells_.emplace_back(square);
  }

  void Release() {
    for (Cell* square : std::exchange(cells_, {})) {
      if (square != nullptr) square->RemoveOccupy();
    }
  }

 private:
  std::vector<Ref<Cell>> cells_;
};

}  // namespace tilva
