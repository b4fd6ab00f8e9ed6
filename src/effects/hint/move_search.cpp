/*
 * Tries swaps on an array of piece ids and reports those that make a match. `Detection` swaps two
 * ids, has `GradeMatch` judge the result and swaps them back, and `Weights` folds the moves into
 * one grade per square. The array is whole again after each trial, so the squares can be searched
 * in any order.
 */
#include "effects/hint/move_search.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

using Level = Report::Level;

}  // namespace

MoveSearch::MoveSearch(const CellMatrix& grid) : size_(grid.size) {
  // `IndexOf` finds a square at y * width + x, so `cells()` has to list row after row, each by
  // rising x.
  for (const Cell* square : grid.cells())
    simulationMatrix.push_back(Developer::IsBlock(*square) ? square->block->id : -1);
}

bool MoveSearch::IsColor(Vec2i at) const {
  return EdgeDetection(at) && IsColourId(simulationMatrix[IndexOf(at)]);
}

std::vector<PromptArray> MoveSearch::Detection(Vec2i from) {
  std::vector<PromptArray> moves;
  if (!IsColor(from)) return moves;
  const int colour = simulationMatrix[IndexOf(from)];
  for (int way = 0; way < std::ssize(step::kNeighbours); ++way) {
    const Vec2i to = from + step::kNeighbours[way];
    if (!IsColor(to) || IsColorBlock(to, colour)) continue;
    std::swap(simulationMatrix[IndexOf(from)], simulationMatrix[IndexOf(to)]);
    Report report;
    // Tests just the piece that has moved to `to`. A match for the one pushed back to `from` turns
    // up when the search starts from that one's square.
    GradeMatch(
        to, [this, colour](Vec2i at) { return IsColorBlock(at, colour); }, report);
    std::swap(simulationMatrix[IndexOf(from)], simulationMatrix[IndexOf(to)]);
    if (report.level == Level::none) continue;
    // `way` doubles as the direction, so `kNeighbours` must keep the order of `ReportDirection`.
    moves.push_back(
        {report.level, from, to, static_cast<PromptArray::ReportDirection>(way), MatchedSquares(report)});
  }
  return moves;
}

std::vector<PromptArray> MoveSearch::Detection() {
  std::vector<PromptArray> moves;
  for (int y = 0; y < size_.y; ++y) {
    for (int x = 0; x < size_.x; ++x) std::ranges::move(Detection({x, y}), std::back_inserter(moves));
  }
  return moves;
}

std::vector<Level> MoveSearch::Weights() {
  std::vector<Level> weights(simulationMatrix.size(), Level::none);
  for (const PromptArray& move : Detection()) {
    const auto raise = [&](Vec2i at) { weights[IndexOf(at)] = std::max(weights[IndexOf(at)], move.leve); };
    // The piece that lies in the landing square now is not the one that will match there.
    for (const Vec2i& at : move.cells) {
      if (at != move.tartet) raise(at);
    }
    // The moving piece comes from outside the match, so `cells` does not hold its square.
    raise(move.center);
  }
  return weights;
}

}  // namespace tilva
