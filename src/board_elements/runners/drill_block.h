#pragma once

#include <algorithm>
#include <vector>

#include "board/pieces/resting_blocks.h"
#include "board/seams.h"
#include "board_elements/common/direction.h"

namespace tilva {

class Label;

/// A drill of two squares. Nothing harms it. Fed enough pieces of its colour, it runs off the board and
/// clears all three layers of its line. Its `hp` are the pieces that have still to set out for it.
class DrillBlock final : public FixedBlock, public ColourReceiver {
 public:
  explicit DrillBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void Register() override;

  bool Wants(int colour) const override { return colour == targetID && hp > 0; }
  void Expect() override { hp = std::max(hp - 1, 0); }
  Object& FlightTarget() override { return object(); }
  std::string_view Direction() const override { return NameOfStep(velocity); }
  std::optional<BlockType> Colour() const override { return BlockType(targetID); }
  void Receive(Side from) override;

  const int targetID;

 private:
  Sequence Run();
  void Hold(Cell& square);
  void Strike(Cell& square);
  /// Clears it outright, unless this drill has done so already.
  void ClearOnce(Block& piece);

  Vec2i velocity{0, 0};
  /// Pieces that have still to arrive, and the label that shows them.
  int textCount = 0;
  Ref<Label> tmp;
  std::vector<Ref<Block>> triggereds;
  std::vector<Ref<Cell>> held_;
};

}  // namespace tilva
