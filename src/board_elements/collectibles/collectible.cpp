/*
 * Takes a hit on a collectible and either shows its next stage or breaks it.
 */
#include "board_elements/collectibles/collectible.h"

#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"

namespace tilva {

Collectible::Collectible(const PieceKind& kind, Color material) : CollectBlock(kind), material_(material) {
  AddAnimator(*this);
}

void Collectible::Triggered() {
  if (hp <= 0) return;
  Hit();
  if (hp > 0) {
    ShowChips(position(), material_);
    ShowStage(*this);
    Animate("Hit");
    return OnCrack();
  }
  // OnBreak comes before Destroy because subclasses still read the piece's position and cell
  // there.
  ShowBreaking(position(), material_);
  Retire(*this);
  OnBreak();
  Destroy();
}

}  // namespace tilva
