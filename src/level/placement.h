#pragma once

#include <vector>

#include "board/records/level_data.h"
#include "engine/core/math.h"

namespace tilva {

class Block;
class Developer;

/// The squares that a record's piece covers, its anchor first; none when the record describes no piece.
std::vector<Vec2i> FootprintOf(const BlockDtat& record);

/// How the level editor places: colour pieces come from its pools, pieces do nothing until test play enables
/// them, and a lamp takes its first colour from `form`.
struct Placement {
  bool editor = false;
};

/// Places the piece of a record, in place of idle pieces in its way. Returns null, and places nothing, when
/// it does not fit, when something busy is in the way, or when there is no such kind.
Block* CreateBlock(Developer& board, const BlockDtat& record, Placement placement = {});

}  // namespace tilva
