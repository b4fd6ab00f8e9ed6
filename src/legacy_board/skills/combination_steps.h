#pragma once

#include "legacy_board/core/obj.h"

namespace tilva::legacy::combination {

/// Draws the piece above the board while its combination plays.
void Lift(Obj& piece);
/// Ends the piece as a blast of `kind` would, if it is still on the board.
void RemoveAs(LegacyLevel& level, Obj& piece, SkillType kind);
/// The side of the pair: 4 when obj1 lies below obj2, 3 above, 2 to its left, 1 to its right, 0 on it.
int Direction(const Obj& obj1, const Obj& obj2);

/// What a combination notes of a piece before the piece leaves the board.
struct Noted {
  explicit Noted(const Obj& piece);
  Vec2 world;
  Vec2i cell;
  int type;
};

}  // namespace tilva::legacy::combination
