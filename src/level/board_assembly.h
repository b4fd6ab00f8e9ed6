#pragma once

#include "board/developer.h"

namespace tilva {

/// A board without a grid under `parent`: controller, layers, catalogue, goals, effects, hint and bullets.
/// The level scene, the level checker, the tests and the benchmarks all start from this.
Developer& AssembleBoard(Object& parent);

/// Adds the arbiter of the level's end, and has it listen to the moves and the goals from now on.
void AddArbiter(Developer& board);

}  // namespace tilva
