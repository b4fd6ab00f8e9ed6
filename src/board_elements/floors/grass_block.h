#pragma once

#include "board/pieces/resting_blocks.h"

namespace tilva {

/// Seagrass, green or purple, which the removal of a piece on it wears away.
class GrassBlock final : public BottomBlock {
 public:
  using BottomBlock::BottomBlock;

  void Init() override;
  void Triggered() override;
  void TriggerToDestroy() override;

 private:
  bool IsPurple() const { return id == BlockType::purplegrass; }
  void SetSprite();
};

/// It differs only in its row of the catalogue.
using PurpleGrassBlock = GrassBlock;

}  // namespace tilva
