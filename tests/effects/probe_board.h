#pragma once

#include "tests/support/board.h"

namespace tilva {

/// A piece that only counts its hits, and never leaves.
class Probe final : public Block {
 public:
  using Block::Block;

  void Triggered() override { ++hits; }
  void ColorTrigger(int) override { ++colour_hits; }

  int hits = 0;
  int colour_hits = 0;
};

/// One probe that takes the layer of its family on all of `squares`.
Probe& PutProbe(PieceFamily family, const std::vector<Vec2i>& squares);

/// A board on which every `.` is an obstacle that counts its hits, so that nothing falls and the reach of an
/// effect can be read off as a picture. A `!` is one of the kind `owl`, which a test can make its goal.
class ProbeBoard : public Board {
 public:
  explicit ProbeBoard(const Rows& pieces, const BoardOptions& options = {});

  /// The hits that each square's probe has taken; `.` for none, and for a square without one.
  Rows Hits() const;
};

}  // namespace tilva
