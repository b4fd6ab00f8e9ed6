#include "board_elements/creatures/frog_block.h"

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/sounds.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr Creature::Style kFrog{"Block_Frog_Drop", "Block_Frog_Stop", "Block_Frog_Jumping", 0.2f};

constexpr float kJumpTime = 0.3f;
constexpr float kWaitBetweenJumps = 0.3f;
constexpr float kWaitAfterFall = 0.5f;

// Gravity is switched off so that the piece does not fall while Jump moves it by hand. SetDown
// restores gravity and gives back the work added here.
void Lift(GravityBlock& piece) {
  piece.SetGravity(false);
  piece.AddWork();
}

void SetDown(GravityBlock& piece) {
  piece.ResetPosition();
  piece.SetGravity(true);
  piece.RemoveWork();
  piece.Protect(false);
}

}  // namespace

FrogBlock::FrogBlock(const PieceKind& kind) : Creature(kind, kFrog), wai(kWaitBetweenJumps) {}

void FrogBlock::InitStart() {
  Creature::InitStart();
  TheBoard().frogs.emplace_back(this);
}

void FrogBlock::AddJump() {
  if (onGravity) ++jump;
}

void FrogBlock::ToDown() {
  jump = 0;
  wai = kWaitAfterFall;
}

void FrogBlock::FrameUpdate() {
  Creature::FrameUpdate();
  // The wait runs down just in frames that pass all these tests, so a disturbance pauses it
  // without starting it afresh.
  if (jump == 0 || working > 0 || HasPath() || IsBoardDisturbed()) return;
  wai -= DeltaTime();
  if (wai > 0) return;
  wai = kWaitBetweenJumps;
  if (CanJump()) {
    --jump;
    RunAsWork(object(), Jump(cell(), cell()->Neighbour(step::kUp)));
  } else {
    // A blocked frog loses all the jumps it is owed, not just this one.
    jump = 0;
  }
}

// It needs an untriggered piece below, and above it a playable square with no cover or
// reservation. That square may be empty or hold a falling piece with another id, so two frogs do
// not trade places.
bool FrogBlock::CanJump() const {
  const Cell* below = cell()->Neighbour(step::kDown);
  if (below == nullptr || !below->IsPlayable() || !below->block || below->block->triggered) return false;
  const Cell* above = cell()->Neighbour(step::kUp);
  if (above == nullptr || !above->IsPlayable() || above->top || above->IsOccupied()) return false;
  return !above->block || (Developer::IsBlock(*above) && above->block->Falls() && above->block->id != id);
}

Sequence FrogBlock::Jump(Ref<Cell> from, Ref<Cell> upCell) {
  const Ref<GravityBlock> upBlock = upCell->block ? upCell->block->As<GravityBlock>() : nullptr;
  upCell->AddOccupy();
  Lift(*this);
  if (upBlock) {
    Lift(*upBlock);
    upBlock->Protect(true);
  }
  PlayAnyTake("frog_collect", 2);
  Animate("Block_Frog_Jumping");

  // The two pieces slide along one line in opposite directions and meet halfway, at 0.15 seconds.
  for (float t = 0; !HasCome(kJumpTime, t); t += DeltaTime()) {
    object().SetWorldPosition(Lerp(from->position(), upCell->position(), t / kJumpTime));
    if (upBlock)
      upBlock->object().SetWorldPosition(Lerp(upCell->position(), from->position(), t / kJumpTime));
    co_await NextFrame();
  }

  // A blast may have taken the piece above meanwhile, and a generator put another in its place.
  Block* lowered = upCell->block;
  upCell->RemoveOccupy();
  // This puts the frog where `lowered` was, which is why that pointer is read first.
  upCell->AddBlock(this);
  PlaceAt(*upCell);
  SetDown(*this);
  // With no piece to come down, the frog's old square has to be emptied. Otherwise AddBlock puts
  // the other piece there.
  if (lowered == nullptr) co_return from->RemoveBlock();
  from->AddBlock(lowered);
  lowered->SetPosition(from->coordinate);
  // A replacement was not lifted, so it needs no SetDown, and a triggered piece is left to its own
  // ending.
  if (lowered != upBlock.get() || upBlock->triggered) co_return;
  SetDown(*upBlock);
  upBlock->MoveEnd(false);
}

void FrogBlock::PlayCollectSound() const { PlayEither("frog_jumping_collect", "frog_jumping"); }

}  // namespace tilva
