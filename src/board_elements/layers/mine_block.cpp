/*
 * Takes a mine through two stages and spreads its explosion to the rest of its layer. The mine
 * that was hit explodes at once, while the others are retired immediately and explode after a
 * delay that grows with distance.
 */
#include "board_elements/layers/mine_block.h"

#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "foundation/player/configuration.h"

namespace tilva {

MineBlock::MineBlock(const PieceKind& kind) : LayeredBlock(kind, "sand") {
  sprite->SetPicture("elements/mine_buried");
}

void MineBlock::ApplyRecord(const BlockDtat& record) {
  LayeredBlock::ApplyRecord(record);
  BoardWide<MinesBlock>().AddMine(*this);
}

void MineBlock::Triggered() {
  if (triggered) return;
  if (--hp > 0) {
    ShowSplash(position(), material::kSand);
    sprite->SetPicture("elements/mine");
    Animate("Change");
  } else {
    // Retired before Detonate, which skips triggered mines and so does not start a countdown for
    // this one.
    Retire(*this);
    MinesBlock::self->Detonate(layer, *this);
    Explode();
  }
  CountHit(*this);
}

void MineBlock::SetOff(float time) {
  // Retiring now rather than at the explosion makes Triggered and Detonate pass over the mine
  // during its countdown. At a distance of 2, that lasts twice Configuration::mineTime.
  Retire(*this);
  RunAsWork(object(), CountDown(time));
}

Sequence MineBlock::CountDown(float time) {
  Animate("Tremble");
  co_await Seconds(time);
  CountForGoal(*this);
  Explode();
}

void MineBlock::Explode() {
  ShowBreaking(position(), material::kSand);
  ShowSparkles(position(), material::kOrange);
  PlayAudio("soil_destroy");
  Destroy();
}

void MinesBlock::Detonate(int layer, const MineBlock& origin) {
  for (MineBlock* mine : PiecesOf(layer)) {
    if (!mine->triggered)
      mine->SetOff(glm::distance(mine->position(), origin.position()) * Configuration::mineTime);
  }
}

}  // namespace tilva
