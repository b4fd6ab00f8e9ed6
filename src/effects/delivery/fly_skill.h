#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// Flies its object, a booster's icon, on a curve from one object to another, and then destroys it.
class FlySkill final : public Component {
 public:
  /// It sets out after `pause` seconds, and follows both ends should they move.
  FlySkill(Object& from, Vec2 control, Object& to, float pause, Callback<> on_arrival);

 private:
  void OnUpdate() override;

  Ref<Object> a;
  Vec2 b;
  Ref<Object> c;
  /// Where the ends were last seen: one that is destroyed meanwhile does not stop the flight.
  Vec2 start_;
  Vec2 goal_;
  float stopTime;
  float t = 0;
  Callback<> end;
};

}  // namespace tilva
