/*
 * Runs a collectible that regains its full hit points when its regrowth comes due. InitStart lists
 * it with the board's lanterns, while hits and moves are passed on to regrowth_.
 */
#include "board_elements/collectibles/lantern_block.h"

#include "board/developer.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {

lantern_Block::lantern_Block(const PieceKind& kind) : Collectible(kind, material::kBrass) {}

void lantern_Block::InitStart() {
  Collectible::InitStart();
  TheBoard().lanterns.emplace_back(this);
}

void lantern_Block::FrameUpdate() {
  Collectible::FrameUpdate();
  // The order matters: Advance is not called while the lantern is whole or triggered.
  if (triggered || hp >= setHP || regrowth_.Advance() == 0) return;
  hp = setHP;
  ShowStage(*this);
  ShowSparkles(position(), material::kBrass);
  Animate("Change");
}

void lantern_Block::OnCrack() {
  regrowth_.OnHit();
  PlayAudio("bush_flower_clear");
}

void lantern_Block::OnBreak() {
  PlayAnyTake("flower_break_", 2);
  CountForGoal(*this);
}

}  // namespace tilva
