/*
 * Wears a floor tile down by one hit point per Triggered call and removes it at zero.
 */
#include "board_elements/floors/grass_block.h"

#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {

void GrassBlock::Init() {
  BottomBlock::Init();
  hp = setHP;
  SetSprite();
}

void GrassBlock::Triggered() {
  if (hp <= 0) return;
  PlayEither("grass_clear", "grass_clear2");
  ShowChips(position(), IsPurple() ? material::kLilac : material::kLeaf);
  --hp;
  CountHit(*this);
  // A tile with points left stays on the board and just changes its picture.
  if (hp > 0) return SetSprite();
  Retire(*this);
  Destroy();
}

void GrassBlock::TriggerToDestroy() { HitUntilBroken(*this); }

void GrassBlock::SetSprite() {
  // The purple kind keeps one picture whatever its hp.
  if (!IsPurple()) ShowStage(*this);
}

}  // namespace tilva
