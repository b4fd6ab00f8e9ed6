#pragma once

#include "engine/core/sorting.h"

namespace tilva {

class Object;

/// Of the canvas that stays bright while the board's mask dims the rest, under the tutorials' canvas.
inline constexpr Sorting kAboveMaskSorting{Layer::kGuide, 10};
/// The tutorials lie over everything of the level but its panels.
inline constexpr Sorting kTutorialSorting{Layer::kGuide, kAboveMaskSorting.order + 1};

/// Furnishes the scene in which the selected level is played: the sea, the board, its loader and both bars.
void BuildLevelScene(Object& root);

}  // namespace tilva
