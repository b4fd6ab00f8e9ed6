#pragma once

#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class Particles;

/// The button that names the next level and opens it. Boosters that the player gains fly to it.
class PlayButton final : public Buttons {
 public:
  static inline Ref<PlayButton> self;

  static PlayButton& Build(Object& place);

  void Click() override;
  void UpdateLevelText();
  void PlayCollectedAni();

 private:
  void OnCreate() override { self = this; }
  void OnStart() override;

  Ref<Label> levelText;
  Ref<Animator> animator;
  Ref<Particles> collectParticle;
};

}  // namespace tilva
