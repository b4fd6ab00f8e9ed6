#pragma once

#include "engine/core/object.h"

namespace tilva {

/// Makes its object a rectangle that covers the screen, measured in pixels, in front of the camera. It lies
/// in the one world space, so things can fly between it and the board. Add it before the object's children.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  explicit Canvas(Layer layer, int order = 0);
  /// Measured against another reference, for a scene that asks for a screen of another shape.
  Canvas(Layer layer, int order, Vec2 reference);

  /// Which side keeps its reference length as the screen changes shape: 0 the width (at first), 1 the height.
  void SetMatch(float match);

 private:
  void OnCreate() override { Fit(); }
  void Fit();

  float match_ = 0;
  Vec2 reference_ = kReferenceSize;
};

}  // namespace tilva
