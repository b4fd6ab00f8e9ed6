#pragma once

#include "effects/base/reserved_cells.h"

namespace tilva {

/// The plane booster: it crosses above the board, which it locks, and drops a bomb over every third column.
/// Neither it nor its bombs count as running effects; the bombs are running work until they let go of their
/// squares.
class PlaneTool final : public Component {
 public:
  /// Sends one over the board.
  static void Release();

 private:
  void Init();
  Sequence Fly(Ref<CellMatrix> grid, float end_x);
};

/// A bomb of the plane. It spins down to the row where its blast of three squares by three does the most
/// good.
class PlaneBombSkill final : public Component {
 public:
  /// `square` is in its column, and is where it falls if no row is better than another.
  void Set(Cell& square);

 private:
  Sequence Fall(Ref<Cell> target);
  void Boom(const Cell& target);

  ReservedCells cells;
};

}  // namespace tilva
