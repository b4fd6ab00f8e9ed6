#pragma once

#include <vector>

#include "board/match/report.h"

namespace tilva {

class CellMatrix;

/// A swap of two colour pieces that makes a match for the one that moves.
struct PromptArray {
  enum class ReportDirection { up, down, left, right };

  Report::Level leve;
  /// The square of the piece that moves, and the one that it moves into.
  Vec2i center;
  Vec2i tartet;
  ReportDirection direction;
  /// The squares that the match takes, as the board lists them; a square in two lines is listed twice.
  std::vector<Vec2i> cells;
};

/// Finds the moves on a frozen copy of a board, which it never touches, and grades them with the board's own
/// match test.
class MoveSearch {
 public:
  /// Only free colour pieces take part.
  explicit MoveSearch(const CellMatrix& grid);

  /// The moves of the piece at `from`: up, down, left, right.
  std::vector<PromptArray> Detection(Vec2i from);
  /// Those of every piece, from the bottom left.
  std::vector<PromptArray> Detection();
  /// By the squares' ids, the best grade of the moves that each square's piece takes part in.
  std::vector<Report::Level> Weights();

  bool EdgeDetection(Vec2i at) const { return at.x >= 0 && at.x < size_.x && at.y >= 0 && at.y < size_.y; }
  bool IsColor(Vec2i at) const;
  bool IsColorBlock(Vec2i at, int id) const {
    return EdgeDetection(at) && simulationMatrix[IndexOf(at)] == id;
  }

 private:
  int IndexOf(Vec2i at) const { return at.y * size_.x + at.x; }

  Vec2i size_;
  /// The id of each square's piece, or -1 where it is not free.
  std::vector<int> simulationMatrix;
};

}  // namespace tilva
