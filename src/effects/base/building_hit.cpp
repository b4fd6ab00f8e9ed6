/*
 * Damages the building, then passes the point of impact to the shared fire system.
 */
#include "effects/base/building_hit.h"

#include "board_elements/buildings/base_build.h"
#include "board_elements/buildings/fire_system.h"

namespace tilva {

void DamageBuilding(BaseBuild& building, int damage, Vec2 point) {
  building.Hit(damage);
  FireSystem::self->HitBuilding(point);
}

}  // namespace tilva
