#pragma once

#include "board/pieces/block.h"

namespace tilva {

/// An obstacle: a piece that never falls.
class FixedBlock : public Block {
 public:
  using Block::Block;

  /// One that covers a single square takes `form` as its hit points.
  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void ColorTrigger(int) override { Triggered(); }
};

/// A cover, which lies over the piece of its square.
class TopBlock : public Block {
 public:
  using Block::Block;

  void Init() override;
  void TriggerToDestroy() override;
  /// It is gone at once, and the colour piece that it frees may match.
  void Destroy() override;
};

/// An under-layer, which is hit when a piece is removed from its square.
class BottomBlock : public Block {
 public:
  using Block::Block;

  void Init() override;
  /// Takes `form` as its hit points.
  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void Destroy() override;
};

}  // namespace tilva
