/*
 * Runs special pieces from the hit that sets them off to the effect that they leave behind.
 * `Triggered` leads to `SetOff`, which only marks the piece; `FrameUpdate` then counts its time
 * down and calls `Fire`, where each kind removes itself and usually hands over to the board's
 * `EffectFactory`. A propeller also passes the hit on to propellers beside it, and a colour ball
 * settles its colour only when it fires.
 */
#include "board/specials/skill_blocks.h"

#include <algorithm>
#include <array>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/records/level_data.h"
#include "board/seams.h"
#include "board/specials/cell_hit.h"
#include "board/specials/skill_block_view.h"
#include "engine/core/log.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

/// The pause between one propeller and the next that it sets off, and before a blast sets off a propeller or
/// bomb.
constexpr float kChainDelay = 0.1f;

}  // namespace

std::optional<int> CommonestColour(const CellMatrix& grid) {
  std::array<int, kColourCount> counts{};
  for (const Cell* square : grid.cells()) {
    // Colour ids start at 1 and the array at 0.
    if (Developer::IsBasicBlock(*square)) ++counts[square->block->id - 1];
  }
  // The first of several equal counts is returned. If colours 1, 2 and 3 have 3, 5 and 5 pieces
  // and no other has more, the result is index 1, which is id 2.
  const auto most = std::ranges::max_element(counts);
  if (*most == 0) return std::nullopt;
  return static_cast<int>(most - counts.begin()) + 1;
}

void DelayPropellerOrBomb(Block& piece, float seconds) {
  if (piece.id == BlockType::airplane || piece.id == BlockType::bomb) {
    piece.As<SkillBlock>()->waitingTime = seconds;
  }
}

void HitWithShortFuse(Block& piece) {
  piece.Triggered();
  // The wait may be set after the hit because `Triggered` never fires at once; the countdown in
  // `FrameUpdate` still reads it.
  DelayPropellerOrBomb(piece, kChainDelay);
}

// The look is chosen by `setID` and put on `sprite`, so the base constructor must have set both.
SkillBlock::SkillBlock(const PieceKind& kind) : GravityBlock(kind) { DressSpecialPiece(*this); }

void SkillBlock::InitStart() {
  GravityBlock::InitStart();
  if (!skillProtect) ShowSpecialAppearing(position());
}

void SkillBlock::FrameUpdate() {
  GravityBlock::FrameUpdate();
  // Neither `triggered` nor the spent time is reset after firing, so the test of `destroy` keeps
  // the piece from firing again.
  if (!triggered || destroy) return;
  // A reference, so that the countdown is written back to whichever field the kind uses.
  float& left = TimeToFire();
  left -= DeltaTime();
  if (left <= 0) Fire();
}

void SkillBlock::SetOff() {
  SetGravity(false);
  Trigger();
  AddWork();
}

void AirplaneBlocks::CreatedAudio() { AudioManager::PlayAudio("propeller_creation"); }

void AirplaneBlocks::EndDrop() { Animate("PropellerEndFallAnimation"); }

void AirplaneBlocks::Triggered() {
  SetOff();
  FindOrther();
}

void AirplaneBlocks::FindOrther() {
  // Marked before any neighbour is set off, because each neighbour searches in turn and finds this
  // one. Without the mark, two touching propellers would call each other without end.
  if (std::exchange(find, true)) return;
  std::vector<AirplaneBlocks*> touching;
  for (const Vec2i& side : step::kNeighbours) {
    const Cell* square = masterCellMatrix->Find(coordinate + side);
    if (square && Developer::IsBlock(*square) && square->block->id == BlockType::airplane) {
      touching.push_back(square->block->As<AirplaneBlocks>());
    }
  }
  for (AirplaneBlocks* other : touching) {
    // Set before the neighbour is triggered, since it passes its own time on: in a line that
    // starts at 0, the next waits 0.1 seconds and the one after it 0.2.
    other->waitingTime = waitingTime + kChainDelay;
    other->Protect(true);
    other->Triggered();
  }
}

void AirplaneBlocks::Fire() {
  Destroy();
  if (fire) Blast();
  // `position()` and `coordinate` are still read after `Destroy`, so the object must outlive that
  // call.
  if (fly) TheBoard().effects->Propeller(position(), coordinate);
}

void AirplaneBlocks::Blast() {
  ShowPropellerBlast(position());
  // One hitter serves all five squares, because it remembers what this blast has hit already.
  CellHitter hitter(hit_rule::kPropellerLaunch, HitWithShortFuse);
  for (const Vec2i& offset : {Vec2i{0, 0}, step::kUp, step::kDown, step::kLeft, step::kRight}) {
    Cell* square = masterCellMatrix->Find(coordinate + offset);
    if (square && square->IsPlayable()) hitter.Hit(*square);
  }
}

void RocketBlock::CreatedAudio() { AudioManager::PlayAudio("rocket_creation"); }

void RocketBlock::ApplyRecord(const BlockDtat& record) {
  // Form 0 is horizontal, 1 is vertical, and anything higher is drawn at random.
  Initialize(record.form > 1 ? RulesRandom().Int(0, 2) == 1 : record.form == 1);
}

BlockDtat RocketBlock::Record() const {
  BlockDtat record = Block::Record();
  record.form = vOrh == RocketHV::vertical;
  return record;
}

void RocketBlock::Initialize(bool vertical) {
  vOrh = vertical ? RocketHV::vertical : RocketHV::horizontal;
  sprite->SetPicture(vertical ? "pieces/rocket_vertical" : "pieces/rocket");
  Animate(vertical ? "VerticalRocketCreationAnimation" : "HorizontalRocketCreationAnimation");
}

void RocketBlock::Fire() {
  AudioManager::PlayAudio("rocket_explode");
  Destroy();
  const bool vertical = vOrh == RocketHV::vertical;
  EffectFactory& effects = *TheBoard().effects;
  // Two effects leave in opposite directions, and the square between them is hit separately below.
  effects.Rocket(position(), coordinate, vertical ? RocketDirection::up : RocketDirection::left);
  effects.Rocket(position(), coordinate, vertical ? RocketDirection::down : RocketDirection::right);
  if (Cell* square = cell()) CellHitter(hit_rule::kRocketLaunch).Hit(*square);
}

void BombBlock::CreatedAudio() { AudioManager::PlayAudio("tnt_creation"); }

void BombBlock::ColorBallTrigger() { Destroy(); }

void BombBlock::Fire() {
  Destroy();
  AudioManager::PlayAudio("tnt_explode");
  TheBoard().effects->Bomb(position(), coordinate);
}

void ColorBallBlock::InitStart() {
  SkillBlock::InitStart();
  Animate("LightballCreationAnimation");
}

void ColorBallBlock::CreatedAudio() { AudioManager::PlayAudio("lightball_creation"); }

void ColorBallBlock::Triggered() {
  if (TheBoard().completed) SpecialTrigger();
}

void ColorBallBlock::SpecialTrigger() {
  // A second call during the countdown changes nothing, so callers may follow this with
  // `Triggered`.
  if (!triggered) SetOff();
}

void ColorBallBlock::SetBlock(const Block* partner) {
  if (!partner) return;
  bid = partner->id;
  // With a rocket as partner, `bid` holds the rocket's id, which is no colour, and `type`
  // remembers the rocket. `Fire` then puts the commonest colour into `bid`.
  if (partner->IsSpecial() && partner->id != BlockType::colorball) type = partner->blockType;
}

void ColorBallBlock::Fire() {
  // Counted at firing, not at the swap, so it reflects the grid of that moment. With no colour
  // piece left `bid` keeps its value, and 0, from a ball without a partner, starts no effect.
  if (!IsColourId(bid)) bid = CommonestColour(*masterCellMatrix).value_or(bid);
  if (bid > 0) TheBoard().effects->ColourBall(position(), coordinate, type, bid);
  LogDebug("Destroy();");
  Destroy();
}

}  // namespace tilva
