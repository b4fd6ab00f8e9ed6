#pragma once

#include "engine/core/math.h"

namespace tilva {

class BaseBuild;

/// Takes `damage` off a building, with debris flying from `point`.
void DamageBuilding(BaseBuild& building, int damage, Vec2 point);

}  // namespace tilva
