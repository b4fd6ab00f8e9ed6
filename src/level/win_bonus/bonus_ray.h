#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// A spent move on its way from the moves counter to the piece that it turns into a special one.
class Effect_ControlsToSkill final : public Component {
 public:
  using EndFunction = Callback<>;

  /// Flies in a straight line from where its object is.
  Effect_ControlsToSkill(float seconds, Vec2 to, EndFunction on_arrival);

  /// Ends the flight at once. The trail is left to fade.
  void End();

 private:
  void OnUpdate() override;

  float duration;
  float t = 0;
  Vec2 originPosition;
  Vec2 target_;
  EndFunction endFunction;
  Ref<Object> head_;
};

}  // namespace tilva
