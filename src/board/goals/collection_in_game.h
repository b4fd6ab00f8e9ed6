#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "foundation/util/flight_pace.h"

namespace tilva {

class CollectedTarget;

/// A copy of a collected thing, which flies on a curve to its goal, a curtain's counter or a drill.
class CollectionInGame final : public Component {
 public:
  struct Flight {
    std::string_view picture;
    Vec2 from;
    Vec2 control;
    /// Its place in its batch, by which it leaves later.
    float top = 0;
    float speedScale = 1;
    float scale = 1;
  };

  /// Flies to a goal whose count has been taken already; the icon counts on arrival.
  static CollectionInGame& ToGoal(const Flight& flight, CollectedTarget& target);
  /// Flies to `target` and only calls `end`. If that is destroyed meanwhile, the flyer goes too.
  static CollectionInGame& To(const Flight& flight, Object& target, Callback<> end);

  CollectionInGame(const Flight& flight, Object& target, Callback<> on_arrival);

 private:
  void OnUpdate() override;

  Vec2 a;
  Vec2 b;
  Ref<Object> c;
  FlightPace pace_;
  float speedScale;
  float scale_;
  Callback<> end;
};

}  // namespace tilva
