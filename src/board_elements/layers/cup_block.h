#pragma once

#include "board_elements/layers/layered_block.h"

namespace tilva {

/// A cup on a shelf. One hit breaks the cup; the shelf stays until all the cups of its layer are broken.
class CupBlock final : public LayeredBlock {
 public:
  explicit CupBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  void Triggered() override;
  void TriggerToDestroy() override { Triggered(); }

 private:
  Ref<Object> cupImage;
};

/// The board's layers of cups.
class CupsBlock final : public Layers<CupBlock> {
 public:
  static inline Ref<CupsBlock> self;

  void AddCup(CupBlock& cup) { Add(cup); }
  /// Breaks the layer if none of its cups is whole.
  void UpdateState(int layer);
  void PlayAnimation(int layer);
  /// The layer that a propeller should work on: the one with the fewest cups left for it; -1 when there is
  /// none.
  int GetPriorityLayer() const;
};

}  // namespace tilva
