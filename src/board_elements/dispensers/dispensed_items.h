#pragma once

#include "engine/core/math.h"

namespace tilva {

// Each of these rises out of its box at `from` and flies to its goal, whose count has been taken already.

/// It waits `wait` seconds first.
void SendLetter(Vec2 from, float wait);
void SendBone(Vec2 from);
void SendUfo(Vec2 from);

}  // namespace tilva
