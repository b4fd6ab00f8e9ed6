#pragma once

#include "board/pieces/resting_blocks.h"
#include "board_elements/common/joined_shape.h"

namespace tilva {

class GravityBlock;

/// Honey, which a match beside it clears.
class ButterBlock final : public TopBlock {
 public:
  explicit ButterBlock(const PieceKind& kind);

  void Init() override;
  void Triggered() override;
  void RedrawJoins() override;

 private:
  JoinedShape shape_;
};

/// The chain, which holds its piece in place. Matches do not harm it.
class ChainBlock final : public TopBlock {
 public:
  explicit ChainBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void Register() override { Hold(); }
  void InitStart() override { Hold(); }
  void Triggered() override;
  void Destroy() override;
  bool HoldsItsCell() const override { return true; }

  /// `form` is the number of chains.
  void SetForm(int form);

 private:
  void Hold();
  void SetGravityBeneath(bool on);

  bool holding_ = false;
};

/// Scale tiles, which hide their piece. Matches do not harm them.
class tiles_Block final : public TopBlock {
 public:
  explicit tiles_Block(const PieceKind& kind);

  void Init() override;
  void Triggered() override;
};

}  // namespace tilva
