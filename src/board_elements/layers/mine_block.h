#pragma once

#include "board_elements/layers/layered_block.h"

namespace tilva {

/// A mine in a sand bank. The first hit uncovers it; the second sets it off, and all of its layer after it.
class MineBlock final : public LayeredBlock {
 public:
  explicit MineBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  void Triggered() override;

  /// Its layer has been set off; it follows in `time` seconds.
  void SetOff(float time);

 private:
  Sequence CountDown(float time);
  void Explode();
};

/// The board's layers of mines.
class MinesBlock final : public Layers<MineBlock> {
 public:
  static inline Ref<MinesBlock> self;

  void AddMine(MineBlock& mine) { Add(mine); }
  /// Sets off the other mines of the layer, each the later the further it lies from `origin`.
  void Detonate(int layer, const MineBlock& origin);
};

}  // namespace tilva
