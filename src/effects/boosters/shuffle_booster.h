#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tilva {

class Block;
class GravityBlock;

/// The shuffle booster, which turns the pieces of the second rarest colour into the rarest, one by one.
/// It locks the board but does not count as a running effect.
class ShuffleSkill final : public Component {
 public:
  using Group = std::vector<Ref<Block>>;

  /// Starts one on the board, purple left aside. With fewer than two other colours it returns null.
  static ShuffleSkill* Release();

  /// `lists` holds the pieces by colour, the rarest first.
  void Init(const std::vector<Group>& lists);

  /// Called when the last piece has turned.
  Callback<> end;

 private:
  Sequence Run(Group pieces, int colour);
  void Turn(Block& piece, int colour);

  std::vector<Ref<GravityBlock>> newblocks;
};

}  // namespace tilva
