#pragma once

#include "board/pieces/gravity_block.h"
#include "engine/core/color.h"

namespace tilva {

/// A falling piece that loses a hit point to each hit, shows the picture for those it has left, and then
/// breaks.
class Collectible : public CollectBlock {
 public:
  Collectible(const PieceKind& kind, Color material);

  void Triggered() override;
  void EndDrop() override { Animate("Land"); }

 private:
  /// After a hit that it has survived.
  virtual void OnCrack() {}
  /// As it leaves: its sound, and what it is worth.
  virtual void OnBreak() = 0;

  Color material_;
};

}  // namespace tilva
