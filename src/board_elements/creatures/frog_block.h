#pragma once

#include "board_elements/creatures/creature.h"

namespace tilva {

/// The frog, which climbs one square after every move that has not made it fall.
class FrogBlock final : public Creature {
 public:
  explicit FrogBlock(const PieceKind& kind);

  void InitStart() override;
  void FrameUpdate() override;
  void ToDown() override;
  void MoveSpent() override { AddJump(); }

  void AddJump();

 private:
  void PlayCollectSound() const override;
  bool CanJump() const;
  Sequence Jump(Ref<Cell> from, Ref<Cell> upCell);

  /// Jumps that it is owed, and the wait before the next.
  int jump = 0;
  float wai;
};

}  // namespace tilva
