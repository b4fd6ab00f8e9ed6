#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Cell;
class CellMatrix;
class ReservedCells;

/// How many squares a blast reaches from its centre, each way.
inline constexpr int kPlaneBombReach = 1;
inline constexpr int kBombReach = 2;
inline constexpr int kDoubleBombReach = 4;
/// Seconds for which nothing falls into what a bomb has cleared.
inline constexpr float kBlastHold = .2f;

/// The playable squares within `reach` of `centre`, which may be off the grid, row by row from the bottom
/// left.
std::vector<Cell*> SquareAround(const CellMatrix& grid, Vec2i centre, int reach);
/// Every square from `first` to the edge, holes included.
std::vector<Cell*> LineFrom(const CellMatrix& grid, Vec2i first, Vec2i step);

/// A bomb's blast: reserves and hits the squares, and sets the special pieces in them off one after another.
void BlastSquare(const CellMatrix& grid, Vec2i centre, int reach, ReservedCells& reserved);

}  // namespace tilva
