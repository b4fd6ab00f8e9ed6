#pragma once

// Where a blast or a rocket serves the level best. Each choice is null when no square scores.
namespace tilva {

class Cell;
class CellMatrix;

/// The lowest of equal centres, and of those the leftmost.
Cell* BestBombTarget(const CellMatrix& grid);
/// The lowest of equal centres in `column`; never in the top or bottom row.
Cell* BestPlaneBombTarget(const CellMatrix& grid, int column);
/// Any playable square of the best row, the highest of equals.
Cell* BestRowTarget(const CellMatrix& grid);
/// Any playable square of the best column, the leftmost of equals.
Cell* BestColumnTarget(const CellMatrix& grid);

}  // namespace tilva
