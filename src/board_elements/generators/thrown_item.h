#pragma once

#include <string_view>
#include <vector>

#include "board/pieces/block_type.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace tilva {

class Block;
class Cell;

/// Flies a picture from `from` through `control` onto a square, and then calls `end`.
void ThrowItem(std::string_view picture, Vec2 from, Vec2 control, const Cell& onto, Callback<> end);
/// The same, on the high arc of birds, candies and grass.
void LobItem(std::string_view picture, Vec2 from, const Cell& onto, Callback<> end);

/// Whether something can land there: it is open, and empty or holds an idle colour piece up to `last_colour`.
bool IsLandingSquare(const Cell& square, BlockType last_colour);
/// All such squares, from the bottom left; those of purple pieces are not among them.
std::vector<Cell*> LandingSquares();
/// Takes one of `squares` out at random.
Cell& DrawSquare(std::vector<Cell*>& squares);

/// Occupies a square that something is thrown onto, and freezes its piece, which will leave without a trace.
void ReserveForLanding(Cell& square);

/// Hides a piece that lies in its square while it is shown flying there, and keeps every hit off it; or ends
/// that.
void SetInFlight(Block& piece, bool flying);

}  // namespace tilva
