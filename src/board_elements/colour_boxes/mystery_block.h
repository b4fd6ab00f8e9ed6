#pragma once

#include "board_elements/common/obstacle.h"

namespace tilva {

/// The mystery chest, which only matches harm. It takes the commonest colour off the board as it breaks.
class MysteryBlock final : public Obstacle {
 public:
  using Obstacle::Obstacle;

  void ColorTrigger(int colour) override;
};

}  // namespace tilva
