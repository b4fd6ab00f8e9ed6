#pragma once

#include "engine/draw/drawable.h"

namespace tilva {

/// Darkens all of the screen but the squares that are lit.
class BoardShade final : public Drawable {
 public:
  explicit BoardShade(float darkness);

  void Draw(Painter& painter) override;
};

}  // namespace tilva
