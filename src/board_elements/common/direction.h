#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "board/grid/cell_matrix.h"

namespace tilva {

/// The step of a record's `form`: 1 right, 2 left, 3 up, 4 down.
inline Vec2i StepOfDirection(int direction) {
  constexpr std::array<Vec2i, 4> kSteps{step::kRight, step::kLeft, step::kUp, step::kDown};
  return kSteps[std::clamp(direction, 1, 4) - 1];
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
