#pragma once

#include "engine/core/component.h"

namespace tilva {

/// A reusable one-shot visual. It is free exactly while its object is inactive.
class ParticleControl final : public Component {
 public:
  explicit ParticleControl(float seconds = 1) : setEndTime(seconds) {}

  /// Shows its object and starts what is on it: every `Particles`, and the clip "play" of a `Rig`.
  void Play();
  void Stop();

 private:
  void OnUpdate() override;

  float setEndTime;
  float timer = 0;
};

}  // namespace tilva
