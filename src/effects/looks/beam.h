#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Line;

/// A ray of light from its object to a point: a beam that grows and stays, or a spark that flies there.
class ColorBallLineEffect final : public Component {
 public:
  explicit ColorBallLineEffect(Color tint = kWhite) : tint_(tint) {}

  /// With `colorball` it is a beam, which its owner removes; a spark removes itself.
  void Init(Vec2 point, bool colorball);

  /// Called on arrival.
  Callback<> end;

 private:
  Sequence Grow();
  Sequence Fly();

  Color tint_;
  Vec2 target{0, 0};
};

}  // namespace tilva
