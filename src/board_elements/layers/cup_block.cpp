#include "board_elements/layers/cup_block.h"

#include <algorithm>

#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {

CupBlock::CupBlock(const PieceKind& kind) : LayeredBlock(kind, "shelf") {
  sprite->SetPicture("elements/cup_stand");
  cupImage = AddPart(*this, "elements/cup");
}

void CupBlock::ApplyRecord(const BlockDtat& record) {
  LayeredBlock::ApplyRecord(record);
  BoardWide<CupsBlock>().AddCup(*this);
}

void CupBlock::Triggered() {
  if (triggered) return;
  --hp;
  Retire(*this);
  cupImage->SetActive(false);
  CupsBlock::self->UpdateState(layer);
  CupsBlock::self->PlayAnimation(layer);
  CountHit(*this);
  ShowBreaking(position(), material::kChina);
  PlayAnyTake("cup_break", 2);
}

void CupsBlock::UpdateState(int layer) {
  const std::vector<CupBlock*> cups = PiecesOf(layer);
  if (!std::ranges::all_of(cups, &CupBlock::triggered)) return;
  // Played once: a second play as the cups have left, in the same frame, would fall within the time in
  // which the board's sounds silence a name that has just played, and never be heard.
  PlayAudio("cupboard_container_break");
  for (CupBlock* cup : cups) {
    ShowBreaking(cup->position(), material::kWood);
    cup->Destroy();
  }
  std::erase(layers_, layer);
}

void CupsBlock::PlayAnimation(int layer) {
  for (CupBlock* cup : PiecesOf(layer)) cup->Animate(AnyVariant("CupDamageAnimation", 3));
}

int CupsBlock::GetPriorityLayer() const {
  int best = -1;
  std::ptrdiff_t fewest = 0;
  for (const int layer : layers_) {
    const std::ptrdiff_t hittable = std::ranges::count_if(
        PiecesOf(layer), [](const CupBlock* cup) { return !cup->triggered && cup->HitPointsLeft() > 0; });
    if (hittable == 0 || (fewest > 0 && hittable >= fewest)) continue;
    best = layer;
    fewest = hittable;
  }
  return best;
}

}  // namespace tilva
