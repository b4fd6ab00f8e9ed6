#pragma once

namespace tilva {

class Object;

/// Furnishes the scene in which the selected level is played: the sea, the board, its loader and both bars.
void BuildLevelScene(Object& root);

}  // namespace tilva
