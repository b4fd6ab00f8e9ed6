#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "board/grid/cell_matrix.h"

namespace tilva {

/// The step of a record's `form`: 1 right, 2 left, 3 up, 4 down. Any other below 3 goes right, and any
/// other above it up, as the placement lays the piece out.
inline Vec2i StepOfDirection(int direction) {
  if (direction == 2) return step::kLeft;
  if (direction < 3) return step::kRight;
  return direction == 4 ? step::kDown : step::kUp;
}

/// "right", "left", "up" or "down"; empty for no step.
inline std::string_view NameOfStep(Vec2i step) {
  if (step == step::kRight) return "right";
  if (step == step::kLeft) return "left";
  if (step == step::kUp) return "up";
  return step == step::kDown ? "down" : "";
}

/// The `form` of a step, which `StepOfDirection` turns back into it.
inline int DirectionOfStep(Vec2i step) {
  if (step.x != 0) return step.x > 0 ? 1 : 2;
  return step.y > 0 ? 3 : 4;
}

}  // namespace tilva
