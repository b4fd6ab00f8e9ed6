#pragma once

#include "board/pieces/resting_blocks.h"
#include "board_elements/common/joined_shape.h"

namespace tilva {

/// Jelly, which the player spreads over the board. A square that has none yet holds a hidden one with a hit
/// point.
class JellyBlock final : public BottomBlock {
 public:
  explicit JellyBlock(const PieceKind& kind);

  void Triggered() override;
  void TriggerToDestroy() override { Triggered(); }
  void RedrawJoins() override;

  /// Makes it one that has still to be spread.
  void Created();
  bool IsSpread() const { return hp <= 0; }

 private:
  Ref<Object> view;
  JoinedShape shape_;
};

}  // namespace tilva
