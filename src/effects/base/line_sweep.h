#pragma once

#include <vector>

#include "board/specials/cell_hit.h"
#include "effects/base/reserved_cells.h"

namespace tilva {

/// Reserves and hits the squares of a line one after another, the first at once.
class LineSweep {
 public:
  /// `speed` is in squares a second.
  LineSweep(const HitRule& rule, float speed) : hitter_(rule), targetTime(1 / speed), t(targetTime) {}

  void SetLine(const std::vector<Cell*>& line) { cells.assign(line.begin(), line.end()); }
  /// Holds a square that is not on the line for as long as those that are.
  void Reserve(Cell& square) { reserved_.Reserve(square); }

  /// One frame, in which it hits one square at most.
  void Advance();
  /// Hits whatever slow frames have left.
  void HitTheRest();
  /// Frees the squares. Those that it reaches from now on are hit but not reserved.
  void Release();

 private:
  void HitNext();

  CellHitter hitter_;
  ReservedCells reserved_;
  bool released_ = false;
  std::vector<Ref<Cell>> cells;
  std::size_t index = 0;
  /// Seconds between two hits, and those gathered towards the next.
  float targetTime;
  float t;
};

}  // namespace tilva
