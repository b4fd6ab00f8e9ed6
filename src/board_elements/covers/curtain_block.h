#pragma once

#include <algorithm>

#include "board/pieces/resting_blocks.h"
#include "board/seams.h"

namespace tilva {

class CurtainToken;
class Label;

/// A curtain over `size` squares, right and down from its anchor. Nothing harms it; its token opens it.
class CurtainBlock final : public TopBlock {
 public:
  explicit CurtainBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void Register() override;
  void Open();
  std::optional<BlockType> Colour() const override { return BlockType(targetID); }

  /// The colour that it collects.
  const int targetID;
  Ref<CurtainToken> token;

 private:
  void DrawSheet();
  std::vector<Cell*> Area() const;
};

/// The counter that hangs on a curtain. Removed pieces of its colour fly to it.
class CurtainToken final : public Component, public ColourReceiver {
 public:
  explicit CurtainToken(CurtainBlock& curtain);

  bool Wants(int colour) const override { return colour == id && count > 0; }
  void Expect() override { count = std::max(count - 1, 0); }
  Object& FlightTarget() override { return *sr; }
  void Receive(Side from) override;

  const int id;
  /// Pieces that have still to set out for it.
  int count;

 private:
  Sequence Explode();

  Ref<CurtainBlock> master;
  /// Pieces that have still to arrive.
  int textCount;
  Ref<Object> sr;
  Ref<Label> countText;
  Ref<Animator> animator;
};

}  // namespace tilva
