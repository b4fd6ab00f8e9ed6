#include "board/match/report.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"

namespace tilva {
namespace {

using Level = Report::Level;
using Line = std::vector<Vec2i>;

/// The test of one square, which adds what it finds to a report that it shares with the tests it starts.
class SquareTest {
 public:
  SquareTest(Vec2i at, const HoldsColour& holds, Report& report) : at_(at), holds_(holds), report_(report) {}

  void Run() {
    const int vertical = up_ + down_;
    const int horizontal = left_ + right_;
    const int longest = std::max(vertical, horizontal);
    const bool lies = vertical < horizontal;

    if (longest >= 4) {
      if (Raise(Level::five)) Recorded(lies) = LineOf(lies);
    } else if (vertical >= 2 && horizontal >= 2) {
      if (Raise(Level::cross) && Follow(true)) Follow(false);
    } else if (longest == 3) {
      if (Raise(Level::four)) Follow(lies);
    } else {
      if (vertical >= 1 && horizontal >= 1 && !FindWindow()) return;
      if (longest < 2 || report_.level >= Level::four) return;
      // A line of three through a window is kept with the window's level and centre.
      if (report_.level != Level::window) Claim(Level::three);
      Follow(lies);
    }
  }

 private:
  bool Matches(Vec2i offset) const { return holds_(at_ + offset); }

  int RunTowards(Vec2i direction) const {
    int count = 0;
    while (Matches(direction * (count + 1))) ++count;
    return count;
  }

  void Claim(Level level) {
    report_.level = level;
    report_.center = at_;
  }

  bool Raise(Level level) {
    if (report_.level >= level) return false;
    Claim(level);
    return true;
  }

  Line& Recorded(bool horizontal) { return horizontal ? report_.mergeHorizontal : report_.mergeVertical; }

  Line LineOf(bool horizontal) const {
    const Vec2i forward = horizontal ? step::kRight : step::kUp;
    Line line;
    for (int i = horizontal ? -left_ : -down_; i <= (horizontal ? right_ : up_); ++i)
      line.push_back(at_ + forward * i);
    return line;
  }

  /// Tests each of `squares`; false as soon as one of them has found a better match.
  bool TestAll(const Line& squares) {
    const Level before = report_.level;
    return std::ranges::all_of(squares, [&](Vec2i at) {
      GradeMatch(at, holds_, report_);
      return report_.level == before;
    });
  }

  /// Records the line, unless one of its squares finds a better match and records that.
  bool Follow(bool horizontal) {
    Line line = LineOf(horizontal);
    if (!TestAll(line)) return false;
    Recorded(horizontal) = std::move(line);
    return true;
  }

  /// Records the first window through the square; false when one of its squares finds a better match.
  bool FindWindow() {
    if (report_.level > Level::three) return true;
    for (const Vec2i& corner : {Vec2i{-1, 1}, Vec2i{1, 1}, Vec2i{-1, -1}, Vec2i{1, -1}}) {
      const Vec2i vertical{0, corner.y}, horizontal{corner.x, 0};
      if (!Matches(vertical) || !Matches(horizontal) || !Matches(corner)) continue;
      Claim(Level::window);
      const Line window{at_ + vertical, at_ + horizontal, at_ + corner, at_};
      report_.mergeWindow = window;
      return TestAll(window);
    }
    return true;
  }

  Vec2i at_;
  const HoldsColour& holds_;
  Report& report_;
  const int up_ = RunTowards(step::kUp);
  const int down_ = RunTowards(step::kDown);
  const int left_ = RunTowards(step::kLeft);
  const int right_ = RunTowards(step::kRight);
};

}  // namespace

void GradeMatch(Vec2i at, const HoldsColour& holds, Report& report) {
  if (std::ranges::find(report.testeds, at) != report.testeds.end()) return;
  report.testeds.push_back(at);
  if (holds(at)) SquareTest(at, holds, report).Run();
}

void GetReport(Cell& square, Report& report) {
  if (!Developer::IsBlockForGenerate(square)) return;
  const int colour = square.block->id;
  const HoldsColour holds = [&square, colour](Vec2i at) {
    const Cell* other = square.Neighbour(at - square.coordinate);
    return other && Developer::IsBlockForGenerate(*other) && other->block->IsColour() &&
           other->block->id == colour;
  };
  GradeMatch(square.coordinate, holds, report);
}

std::vector<Vec2i> MatchedSquares(const Report& report) {
  const auto& [level, centre, horizontal, vertical, window, tested] = report;
  if (level != Level::cross && level != Level::window) {
    return horizontal.size() > vertical.size() ? horizontal : vertical;
  }
  std::vector<Vec2i> squares = level == Level::window ? window : std::vector<Vec2i>();
  squares.insert(squares.end(), horizontal.begin(), horizontal.end());
  squares.insert(squares.end(), vertical.begin(), vertical.end());
  return squares;
}

}  // namespace tilva
