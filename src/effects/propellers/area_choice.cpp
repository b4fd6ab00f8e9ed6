/*
 * Picks the square where a hit on an area is worth most to the level. `CellScores` rates each
 * square once for a given shape, and `Best` adds up the ratings over the area of each candidate.
 * Squares and lines go through the same two steps; for a line, a random square of the winner is
 * returned. All four choices give null when no area scores above 0.
 */
#include "effects/propellers/area_choice.h"

#include <algorithm>

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "effects/base/areas.h"
#include "effects/propellers/wanted_kinds.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

using Cells = std::vector<Cell*>;

// The shape changes the rating: a square area also counts what lies beneath a cover, and a row
// treats a bottom without hit points in its own way.
enum class Shape { kSquare, kRow, kColumn };

/// What a hit on each square is worth to the level, as part of an area of one shape.
class CellScores {
 public:
  CellScores(const CellMatrix& grid, Shape shape) : shape_(shape), wanted_(WantedKinds::ForArea()) {
    // Has to come before the rating, as `PieceScore` looks pieces up in this list.
    if (wanted_.creatures) ListColoursUnderCreatures(grid);
    // `Sum` reads by square id, so unplayable squares take a 0 to keep the places in step.
    for (const Cell* square : grid.cells()) scores_.push_back(square->IsPlayable() ? Score(*square) : 0);
  }

  int Sum(const Cells& area) const {
    int sum = 0;
    for (const Cell* square : area) sum += scores_[square->id];
    return sum;
  }

 private:
  static int Worth(const Block& target) { return target.HitPointsLeft() > 0 ? target.priority : 0; }

  void ListColoursUnderCreatures(const CellMatrix& grid) {
    for (const Block* creature : CreaturesOn(grid)) {
      const std::vector<Block*> below = PiecesBelow(*creature);
      // Stops at the first piece that is not a colour: of red, blue, rocket, green, just red and
      // blue are listed.
      under_creatures_.insert(under_creatures_.end(), below.begin(),
                              std::ranges::find_if_not(below, &Block::IsColour));
    }
  }

  int Score(const Cell& square) const {
    const Block* cover = square.top;
    // A piece under a cover does not count.
    const Block* piece = cover == nullptr ? square.block.get() : nullptr;
    const Block* under = cover == nullptr || shape_ == Shape::kSquare ? square.bottom.get() : nullptr;
    int score = 0;
    // The order of the ids matters: a wanted cover or bottom ends the count, keeping what the
    // piece has scored for earlier ids and skipping the later ones.
    for (const int id : wanted_.ids) {
      if (cover != nullptr && cover->id == id && !IsCurtain(*cover)) return score + Worth(*cover);
      if (piece != nullptr) score += PieceScore(*piece, id);
      // In a row, a wanted bottom without hit points ends the count too, though it adds 0.
      if (under != nullptr && under->id == id && (under->HitPointsLeft() > 0 || shape_ == Shape::kRow)) {
        return score + Worth(*under);
      }
    }
    return score;
  }

  // A piece under a creature scores again for every kind that is tried.
  int PieceScore(const Block& piece, int id) const {
    if (piece.triggered || IsCreature(piece)) return 0;
    const int own = piece.GoalId() == id ? Worth(piece) : 0;
    if (std::ranges::find(under_creatures_, &piece) == under_creatures_.end()) return own;
    // With three wanted ids, none of them its own, a piece of priority 5 gets 3 in a square area
    // and 15 in a line, if nothing ends the count early.
    return own + (shape_ == Shape::kSquare ? 1 : Worth(piece));
  }

  Shape shape_;
  WantedKinds wanted_;
  std::vector<const Block*> under_creatures_;
  /// By the squares' ids.
  std::vector<int> scores_;
};

/// The first of `candidates` whose area has the highest score above 0.
template <class AreaOf>
Cell* Best(const CellMatrix& grid, Shape shape, const Cells& candidates, AreaOf area_of) {
  const CellScores scores(grid, shape);
  Cell* best = nullptr;
  int best_score = 0;
  for (Cell* candidate : candidates) {
    const int score = scores.Sum(area_of(*candidate));
    // Ties go to the earlier candidate: of 0, 4, 7, 7 the third wins.
    if (score <= best_score) continue;
    best = candidate;
    best_score = score;
  }
  return best;
}

Cells Playable(Cells squares) {
  std::erase_if(squares, [](const Cell* square) { return !square->IsPlayable(); });
  return squares;
}

// Only the centre must be playable; other squares of the area may be unplayable and add 0.
Cell* BestCentre(const CellMatrix& grid, const Cells& centres, int reach) {
  return Best(grid, Shape::kSquare, Playable(centres),
              [&](const Cell& centre) { return SquareAround(grid, centre.coordinate, reach); });
}

Cell* AnyOfBestLine(const CellMatrix& grid, Shape shape, const Cells& starts, Vec2i step) {
  const auto line_from = [&](const Cell& start) { return Playable(LineFrom(grid, start.coordinate, step)); };
  const Cell* start = Best(grid, shape, starts, line_from);
  // The line has a square to pick, because a score above 0 takes at least one playable square.
  return start == nullptr ? nullptr : RulesRandom().Pick(line_from(*start));
}

}  // namespace

Cell* BestBombTarget(const CellMatrix& grid) { return BestCentre(grid, grid.cells(), kBombReach); }

Cell* BestPlaneBombTarget(const CellMatrix& grid, int column) {
  // Starts at y = 1 and drops the last square, so neither end of the column becomes a centre: on a
  // board 9 high, y runs from 1 to 7.
  Cells centres = LineFrom(grid, {column, 1}, step::kUp);
  if (!centres.empty()) centres.pop_back();
  return BestCentre(grid, centres, kPlaneBombReach);
}

Cell* BestRowTarget(const CellMatrix& grid) {
  // Rows are tried from the highest y down, so of equal rows the upper one wins.
  return AnyOfBestLine(grid, Shape::kRow, LineFrom(grid, {0, grid.size.y - 1}, step::kDown), step::kRight);
}

Cell* BestColumnTarget(const CellMatrix& grid) {
  // Columns are tried by rising x, so of equal ones the lowest x wins.
  return AnyOfBestLine(grid, Shape::kColumn, LineFrom(grid, {0, 0}, step::kRight), step::kUp);
}

}  // namespace tilva
