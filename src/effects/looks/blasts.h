#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tilva {

class Object;
class ParticleControl;

/// The one-shot visuals of the effects. Nothing but the eye depends on them.
enum class Blast {
  kBomb,
  kDoubleBomb,
  kPlaneBomb,
  kDynamite,
  kDynamiteWave,
  kRainbowWave,
  kColourBall,
  kRocketLaunch,
  kBuildingHit,
  kPropellerHit,
  kHammerHit,
  kTransformation,
  kBow,
  kCannon,
};

/// A stopped one under `parent`, for a pool.
ParticleControl& AddBlast(Object& parent, Blast blast);
/// Plays one on the board's effect layer, and removes it afterwards.
void ShowBlast(Blast blast, Vec2 position, Color tint = kWhite);

}  // namespace tilva
