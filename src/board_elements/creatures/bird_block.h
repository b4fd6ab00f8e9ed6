#pragma once

#include "board_elements/common/obstacle.h"
#include "board_elements/creatures/creature.h"

namespace tilva {

/// The penguin.
class BirdBlock final : public Creature {
 public:
  explicit BirdBlock(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  void EndDrop() override;

 private:
  void PlayCollectSound() const override;

  /// Until it next fidgets.
  float idleTimer = 0;
};

/// The igloo, out of which three to five penguins jump onto the highest free squares when it breaks.
class BirdHouseBlock final : public LargeObstacle {
 public:
  using LargeObstacle::LargeObstacle;

  void Triggered() override;

 private:
  void Launch();
  void Release(Cell& square);
};

}  // namespace tilva
