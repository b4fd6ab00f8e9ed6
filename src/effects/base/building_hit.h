#pragma once

#include "board_elements/buildings/base_build.h"
#include "board_elements/buildings/fire_system.h"

namespace tilva {

/// Takes `damage` off a building, with debris flying from `point`.
inline void DamageBuilding(BaseBuild& building, int damage, Vec2 point) {
  building.Hit(damage);
  FireSystem::self->HitBuilding(point);
}

}  // namespace tilva
