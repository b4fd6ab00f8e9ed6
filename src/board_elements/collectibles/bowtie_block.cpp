/*
 * Runs a collectible that flips between open and closed after an odd number of moves. MoveSpent
 * counts the moves, and FrameUpdate answers them together once the board has been quiet long
 * enough. Being closed is stored as hp 0, which makes Collectible::Triggered ignore hits.
 */
#include "board_elements/collectibles/bowtie_block.h"

#include <utility>

#include "board/records/level_data.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float kChangeTime = 0.3f;

}  // namespace

BowtieBlock::BowtieBlock(const PieceKind& kind) : Collectible(kind, material::kNavy) {}

void BowtieBlock::ApplyRecord(const BlockDtat& record) { SetForm(record.form); }

BlockDtat BowtieBlock::Record() const {
  BlockDtat record = Block::Record();
  // The form it was given, which later flips leave unchanged.
  record.form = from;
  return record;
}

void BowtieBlock::SetForm(int form) {
  from = form;
  SetOpen(from == 0);
}

void BowtieBlock::InitStart() {
  Collectible::InitStart();
  TheBoard().bowties.emplace_back(this);
  SetForm(from);
}

void BowtieBlock::MoveSpent() {
  timer = 0;
  ++moveCount;
}

void BowtieBlock::FrameUpdate() {
  Collectible::FrameUpdate();
  // A disturbance pauses the timer without resetting it; a new move does reset it.
  if (moveCount == 0 || triggered || IsBoardDisturbed()) return;
  timer += DeltaTime();
  if (!HasCome(kChangeTime, timer)) return;
  // Pairs of moves cancel out: after 2 nothing changes, after 3 it flips once.
  if (std::exchange(moveCount, 0) % 2 == 0) return;
  SetOpen(hp == 0);
  Animate("Change");
}

void BowtieBlock::SetOpen(bool open) {
  hp = open ? 1 : 0;
  ShowVariant(*this, open ? "open" : "closed");
}

void BowtieBlock::OnBreak() {
  PlayAnyTake("bowtie_breaking", 2);
  SendToGoal(*this);
}

}  // namespace tilva
