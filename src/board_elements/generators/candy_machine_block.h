#pragma once

#include <vector>

#include "board_elements/common/obstacle.h"

namespace tilva {

/// The candy machine. It counts for nothing itself, but scatters four candies when it breaks.
class CandyMachineBlock final : public LargeObstacle {
 public:
  explicit CandyMachineBlock(const PieceKind& kind);

  void Triggered() override;

 private:
  /// The lights, one more of which comes on with each hit.
  std::vector<Ref<Object>> height;
};

/// A candy, which stays where it has landed until a hit sends it to its goal.
class CandyBlock final : public Obstacle {
 public:
  using Obstacle::Obstacle;

  void Triggered() override;
};

}  // namespace tilva
