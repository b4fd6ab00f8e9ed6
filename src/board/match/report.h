#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace tilva {

class Cell;

/// What the match test found from one square. A line that was not recorded is empty.
struct Report {
  /// A higher one always wins.
  enum class Level { none, three, window, four, cross, five };

  Level level = Level::none;
  /// Where the special piece will appear.
  Ref<Cell> center;
  /// From the left, and from the bottom.
  std::vector<Vec2i> mergeHorizontal;
  std::vector<Vec2i> mergeVertical;
  std::vector<Vec2i> mergeWindow;
  /// The ids of the squares that have been tested.
  std::vector<int> testeds;
};

/// Tests `square`, and every square of each line that it finds, so that a shape is one match however it is
/// entered.
void GetReport(Cell& square, Report& report);

}  // namespace tilva
