#pragma once

#include <vector>

#include "board/seams.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace tilva {

class ParticleControl;
class Sprite;

/// A shot that rises from a square until it meets a building. It is in flight while its object is active.
class Bullet final : public Component {
 public:
  Bullet();

  void ReSet(Vec2 from, Color colour, float delay);

 private:
  void OnUpdate() override;
  void End() { object().SetActive(false); }

  Ref<Sprite> sr;
  /// Where it was fired.
  Vec2 before{0, 0};
  float wait = 0;
};

/// Fires a bullet for each colour piece that leaves a building level, out of a pool.
class FireSystem final : public Artillery {
 public:
  static inline Ref<FireSystem> self;

  void Fire(Vec2 firepoint, int id, float wait) override;
  bool HasBulletsInFlight() const override;
  /// Shows the debris of a hit.
  void HitBuilding(Vec2 hitpoint);
  /// Ends every flight and empties the pool.
  void Clear();

 private:
  void OnCreate() override { self = this; }

  std::vector<Ref<Bullet>> bullets;
  std::vector<Ref<ParticleControl>> debris;
};

}  // namespace tilva
