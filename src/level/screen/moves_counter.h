#pragma once

#include "engine/core/component.h"

namespace tilva {

class Animator;
class Label;

/// The moves counter: a number that bumps when it changes.
class GameOperational final : public Component {
 public:
  GameOperational();

  void UpdateDisplay(int controls);

 private:
  void OnStart() override;

  Ref<Label> controlsTMP;
  Ref<Animator> animator;
};

}  // namespace tilva
