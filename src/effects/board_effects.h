#pragma once

namespace tilva {

class Developer;

/// Gives a board its effects, their pools and the hint. Call it before the board has a grid.
void AddEffects(Developer& board);

}  // namespace tilva
