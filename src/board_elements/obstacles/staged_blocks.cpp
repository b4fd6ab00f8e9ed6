/*
 * Gives several obstacles one shared way to take a hit, differing only in sound, material and what
 * may harm them. Each hit either shows the next stage or, at 0, breaks the block and removes it.
 */
#include "board_elements/obstacles/staged_blocks.h"

#include "board/pieces/basic_block.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {
namespace {

int ColourOfWood(const PieceKind& kind) {
  // Keeps the distance from redwood and applies it to red, so the woods must be declared in the
  // same order as the colours: one id past redwood gives one id past red.
  return kind.id() - IdOf(BlockType::redwood) + IdOf(BlockType::red);
}

}  // namespace

void StagedBlock::Init() {
  Obstacle::Init();
  ShowStage(*this);
}

void StagedBlock::TakeHit(bool always_counts) {
  if (hp < 1) return;
  PlayAnyTake(look_.sound, look_.takes);
  --hp;
  // From 3 hit points, a block counts three times with always_counts and otherwise once, when it
  // breaks.
  if (hp == 0 || always_counts) CountForGoal(*this);
  if (hp > 0) {
    ShowChips(position(), look_.material);
    ShowStage(*this);
    Animate("Hit");
    return;
  }
  ShowBreaking(position(), look_.material);
  Retire(*this);
  Destroy();
}

WoodBlock::WoodBlock(const PieceKind& kind) : StagedBlock(kind, {"box_break", 3, material::kWood}) {}

OwlBloack::OwlBloack(const PieceKind& kind) : StagedBlock(kind, {"owl_crack_v", 4, material::kStone}) {
  SetOnlySkillTrigger(true);
}

ColorWoodBlock::ColorWoodBlock(const PieceKind& kind)
    : StagedBlock(kind, {"box_break", 3, TintOfColour(ColourOfWood(kind))}), targetID(ColourOfWood(kind)) {}

void ColorWoodBlock::ColorTrigger(int colour) {
  if (ReactsTo(colour)) TakeHit(true);
}

}  // namespace tilva
