#include "effects/hint/move_search.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

using Level = Report::Level;
using Cells = std::vector<Vec2i>;

/// The grade of one tried swap. It follows every line that it finds, since the best shape need not be centred
/// on the square where the piece lands.
class SimReport {
 public:
  SimReport(const MoveSearch& board, int colour) : board_(board), colour_(colour) {}

  void GetReport(Vec2i at) {
    if (std::ranges::find(testeds, at) != testeds.end()) return;
    testeds.push_back(at);
    const Run row = RunThrough(at, step::kRight);
    const Run column = RunThrough(at, step::kUp);
    const Run& longer = row.length > column.length ? row : column;

    if (longer.length >= 5) {
      if (Raise(Level::five)) ListOf(longer) = longer.cells();
    } else if (row.length >= 3 && column.length >= 3) {
      if (Raise(Level::cross) && Follow(row)) Follow(column);
    } else if (longer.length == 4) {
      if (Raise(Level::four)) Follow(longer);
    } else if (level < Level::window && !FindWindow(at) && longer.length == 3) {
      Raise(Level::three);
      Follow(longer);
    }
  }

  Cells MatchedCells() const {
    if (level == Level::window) return mergeWindow;
    Cells cells = mergeHorizontal;
    if (level == Level::cross || cells.empty())
      cells.insert(cells.end(), mergeVertical.begin(), mergeVertical.end());
    return cells;
  }

  Level level = Level::none;

 private:
  /// An unbroken line of the colour, from the left or from the bottom.
  struct Run {
    Vec2i first;
    Vec2i step;
    int length = 0;

    Cells cells() const {
      Cells all;
      for (int index = 0; index < length; ++index) all.push_back(first + step * index);
      return all;
    }
  };

  bool Holds(Vec2i at) const { return board_.IsColorBlock(at, colour_); }

  Run RunThrough(Vec2i at, Vec2i step) const {
    Run run{at, step};
    while (Holds(run.first - step)) run.first -= step;
    while (Holds(run.first + step * run.length)) ++run.length;
    return run;
  }

  Cells& ListOf(const Run& run) { return run.step == step::kRight ? mergeHorizontal : mergeVertical; }

  bool Raise(Level to) {
    if (level >= to) return false;
    level = to;
    return true;
  }

  /// Grades each of `cells`; false as soon as one of them turns out to be part of something better.
  bool Examine(const Cells& cells) {
    const Level before = level;
    return std::ranges::all_of(cells, [&](Vec2i at) {
      GetReport(at);
      return level == before;
    });
  }

  bool Follow(const Run& run) {
    const Cells cells = run.cells();
    if (!Examine(cells)) return false;
    ListOf(run) = cells;
    return true;
  }

  bool FindWindow(Vec2i at) {
    for (const Vec2i& up_or_down : {step::kUp, step::kDown}) {
      for (const Vec2i& aside : {step::kLeft, step::kRight}) {
        if (!Holds(at + up_or_down) || !Holds(at + aside) || !Holds(at + up_or_down + aside)) continue;
        Raise(Level::window);
        mergeWindow = {at + up_or_down, at + aside, at + up_or_down + aside, at};
        Examine(mergeWindow);
        return true;
      }
    }
    return false;
  }

  const MoveSearch& board_;
  int colour_;
  Cells testeds;
  Cells mergeHorizontal;
  Cells mergeVertical;
  Cells mergeWindow;
};

}  // namespace

MoveSearch::MoveSearch(const CellMatrix& grid) : size_(grid.size) {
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
    SimReport report(*this, colour);
    report.GetReport(to);
    std::swap(simulationMatrix[IndexOf(from)], simulationMatrix[IndexOf(to)]);
    if (report.level == Level::none) continue;
    moves.push_back(
        {report.level, from, to, static_cast<PromptArray::ReportDirection>(way), report.MatchedCells()});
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
    raise(move.center);
  }
  return weights;
}

}  // namespace tilva
