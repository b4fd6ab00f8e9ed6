#pragma once

#include "engine/core/component.h"

namespace tilva {

class Rig;

/// The base of every board effect. The board counts it as running from its creation until `Destroy`; an
/// effect whose object is destroyed in any other way stays counted, for whoever did that to reset.
class Skills : public Component {
 public:
  /// Creatures that act after a move wait for explosive effects.
  enum class Force { kGentle, kExplosive };

  explicit Skills(Force force = Force::kGentle) : force_(force) {}

  /// Ends the effect and destroys its object. Harmless twice.
  void Destroy();

  /// What is seen of it; some have none.
  Ref<Rig> animator;

 private:
  /// At creation, once it is counted.
  virtual void OnAwake() {}
  void OnCreate() final;

  Force force_;
  bool ended_ = false;
};

}  // namespace tilva
