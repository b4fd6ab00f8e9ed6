#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Object;

/// Lays stones along a smooth path through `points` under `parent`, keeping clear of each point but the two
/// at either end, which only steer the path.
void AddStonePath(Object& parent, const std::vector<Vec2>& points);

}  // namespace tilva
