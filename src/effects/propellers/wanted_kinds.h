#pragma once

#include <vector>

#include "board/pieces/block.h"

namespace tilva {

/// The kinds that the level wants removed, from which every flying effect chooses its target.
struct WantedKinds {
  /// The open goals other than creatures and, if there are any, what stands in their way.
  static WantedKinds ForPropeller();
  /// Every goal, met or not, and what stands in their way.
  static WantedKinds ForArea();

  /// The goals in the panel's order, then the colours of curtains and drills, then the chain.
  std::vector<int> ids;
  /// A bird or a frog has still to be brought down.
  bool creatures = false;
};

inline bool IsCreature(const Block& piece) { return piece.kind().family == PieceFamily::kCreature; }
inline bool IsCurtain(const Block& cover) { return cover.kind().shape == PieceShape::kCurtain; }

/// The birds and frogs that are not leaving, from the bottom left.
std::vector<Block*> CreaturesOn(const CellMatrix& grid);
/// The pieces below `piece`, from the nearest, down to the bottom or to a hole.
std::vector<Block*> PiecesBelow(const Block& piece);

}  // namespace tilva
