#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// The share of the way that is left which the pages and the parts of the menu bar go in a second.
inline constexpr float kHomeGlideRate = 5;
/// From one button of the menu bar to the next.
inline constexpr float kMenuPitch = 180;

/// Eases its object to a local position, whatever the time scale.
class UIMoveAnimation final : public Component {
 public:
  UIMoveAnimation();

  void SetTargetPosition(Vec2 position);
  /// To the place of a button of the menu bar.
  void SetTargetPosition(int index);

  Vec2 targetLocalPosition;
  float speed = 1;

 private:
  void OnUpdate() override;
};

}  // namespace tilva
