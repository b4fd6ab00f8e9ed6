#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Cell;

/// What the match test found from one square. The board and every search for moves grade shapes with this one
/// test, so that a hint shows the match that the board will make. A line that was not recorded is empty.
struct Report {
  /// A higher one always wins.
  enum class Level { none, three, window, four, cross, five };

  Level level = Level::none;
  /// Where the special piece will appear.
  Vec2i center;
  /// From the left, and from the bottom. A window also keeps a line of three that runs through it.
  std::vector<Vec2i> mergeHorizontal;
  std::vector<Vec2i> mergeVertical;
  std::vector<Vec2i> mergeWindow;
  /// The squares that have been tested.
  std::vector<Vec2i> testeds;
};

/// Whether a square holds a free piece of the colour that is being graded.
using HoldsColour = std::function<bool(Vec2i)>;

/// Tests `at`, and every square of each line that it finds, so that a shape is one match however it is
/// entered.
void GradeMatch(Vec2i at, const HoldsColour& holds, Report& report);

/// The board's test of `square`, for the colour of its piece.
void GetReport(Cell& square, Report& report);

/// The squares that the match takes, in order: a window's four and any line through them, both lines of a
/// cross, or the longer line. A square may be listed twice.
std::vector<Vec2i> MatchedSquares(const Report& report);

}  // namespace tilva
