/*
 * Runs the three covers that lie on top of a cell: honey, chain and scale tiles. A hit takes one
 * hit point, and at zero the cover leaves its cell. The chain also switches off the gravity of the
 * piece beneath and occupies the cell, and its Destroy has to undo both.
 */
#include "board_elements/covers/covers.h"

#include <utility>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/pieces/gravity_block.h"
#include "board/records/level_data.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"

namespace tilva {

ButterBlock::ButterBlock(const PieceKind& kind)
    : TopBlock(kind), shape_(object(), "honey", JoinedShape::Diagonals::kLinked) {
  sprite->SetPicture("elements/honey_gloss");
  // The quarters were added when shape_ was built, so the gloss has to be moved in front of them.
  sprite->object().MoveToFront();
}

void ButterBlock::Init() {
  TopBlock::Init();
  hp = setHP;
}

void ButterBlock::Triggered() {
  if (hp <= 0) return;
  --hp;
  CountForGoal(*this);
  if (hp > 0) return;
  ShowSplash(position(), material::kBrass);
  cell()->SetTop(nullptr, true);
  Destroy();
}

void ButterBlock::RedrawJoins() {
  shape_.Draw([&here = *cell()](Vec2i offset) {
    const Cell* square = here.Neighbour(offset);
    return square != nullptr && square->top && square->top->id == BlockType::honey;
  });
}

ChainBlock::ChainBlock(const PieceKind& kind) : TopBlock(kind) {
  AddAnimator(*this);
  SetOnlySkillTrigger(true);
}

void ChainBlock::ApplyRecord(const BlockDtat& record) { SetForm(record.form); }

BlockDtat ChainBlock::Record() const {
  BlockDtat record = Block::Record();
  record.form = setHP;
  return record;
}

void ChainBlock::SetForm(int form) {
  hp = setHP = form;
  ShowStage(*this);
  // Each call adds an entry, so a chain's form should be set only once.
  TheBoard().chains.emplace_back(this);
}

void ChainBlock::Hold() {
  SetGravityBeneath(false);
  // Register and InitStart both end here; holding_ makes the chain occupy its cell once, while
  // gravity is switched off again for whatever piece is now beneath.
  if (!std::exchange(holding_, true)) cell()->AddOccupy();
}

void ChainBlock::Triggered() {
  if (hp <= 0) return;
  PlayAnyTake("chain_breaking", 2);
  ShowChips(position(), material::kSteel);
  if (--hp == 0) return Destroy();
  ShowStage(*this);
  Animate("Hit");
}

void ChainBlock::Destroy() {
  if (std::exchange(holding_, false)) {
    SetGravityBeneath(true);
    cell()->RemoveOccupy();
  }
  TopBlock::Destroy();
}

void ChainBlock::SetGravityBeneath(bool on) {
  Block* piece = cell()->block;
  if (piece != nullptr && piece->Falls() && !piece->triggered) piece->As<GravityBlock>()->SetGravity(on);
}

tiles_Block::tiles_Block(const PieceKind& kind) : TopBlock(kind) { SetOnlySkillTrigger(true); }

void tiles_Block::Init() {
  TopBlock::Init();
  hp = setHP;
}

void tiles_Block::Triggered() {
  if (hp <= 0) return;
  --hp;
  // Unlike honey, which counts each hit, tiles count only the last one unless multipleCollection
  // is set.
  CountHit(*this);
  if (hp > 0) return;
  ShowBreaking(position(), material::kTeal);
  cell()->SetTop(nullptr);
  Destroy();
}

}  // namespace tilva
