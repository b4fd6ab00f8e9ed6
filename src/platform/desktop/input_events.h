#pragma once

#include "engine/core/math.h"

union SDL_Event;

namespace tilva {

/// Queues a pointer or keyboard event with the game's `input()`, and passes over any other; tells which it
/// did. SDL reports the first finger as the mouse. It measures in points, and a dense display has several
/// pixels to each.
bool QueueInput(const SDL_Event& event, Vec2 pixels_per_point);

}  // namespace tilva
