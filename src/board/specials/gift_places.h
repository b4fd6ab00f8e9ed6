#pragma once

#include <vector>

namespace tilva {

class Cell;
class CellMatrix;

/// The squares where a special piece that is given in mid-level does most good: the idle colour pieces beside
/// a special piece, else beside an obstacle, else all. One beside two is listed twice.
std::vector<Cell*> PlacesForGift(const CellMatrix& grid);

}  // namespace tilva
