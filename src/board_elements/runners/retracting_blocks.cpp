/*
 * Keeps two lengths for a machine and its body: `hp`, which falls the moment a hit lands, and the
 * drawn length, which slides after it at a steady speed. Triggered frees the farthest square and
 * lowers `hp`; FrameUpdate then shortens the drawing until the two agree and stops the motion
 * there. The last hit also starts BlowUp, which waits for the drawing to reach zero before it
 * destroys the object.
 */
#include "board_elements/runners/retracting_blocks.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/grid/cell.h"
#include "board/records/level_data.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/direction.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/sounds.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Squares a second.
constexpr float kRetractionSpeed = 2;
constexpr float kSoundLength = 0.6f;
/// From the end of the body to the bang, and from there to the end of the machine.
constexpr float kFuseTime = 0.05f;

/// The body begins under the middle of the machine and ends at the edge of its last square.
constexpr float kBodyUnderMachine = 0.5f;
constexpr float kBodyThickness = 0.88f;
constexpr float kCapInset = 0.12f;

constexpr ParticleStyle kGrindings{.picture = "effects/shard",
                                   .rate = 40,
                                   .area = {10, 70},
                                   .life = {0.3f, 0.5f},
                                   .size = {12, 24},
                                   .speed = {120, 280},
                                   .drag = 2,
                                   .angle = {0, 360},
                                   .spin = {-400, 400}};

// Left and right share a name because the left-facing machine is the other one mirrored. A step
// with positive y and the motion "oyna" give the state "asagi_oyna".
std::string_view AxisName(Vec2i step) { return step.y > 0 ? "asagi" : step.y < 0 ? "yukari" : "yatay"; }

}  // namespace

RetractingBlock::RetractingBlock(const PieceKind& kind, const Look& look) : Obstacle(kind), look_(look) {
  sprite->SetPicture(look.machine);
  // With the pivot at the left end, a change of width moves only the far end of the body.
  body_ = AddSprite(object(), "body", look.body).object().SetPivot(anchor::kLeft).SetSiblingIndex(0);
  tip_ = object().AddChild("tip");
  ices = object().AddChild("grindings").At(kBodyUnderMachine, 0).Add<Particles>(kGrindings);
  ices->SetColor(look.material);
  ices->Stop();
}

void RetractingBlock::ApplyRecord(const BlockDtat& record) {
  step_ = StepOfDirection(record.form);
  curLength = hp = setHP = record.l;
  // Half a turn would put the machine upside down, so left is a mirror image instead.
  if (step_ == step::kLeft) {
    object().SetScale({-1, 1});
  } else {
    object().SetRotation(AngleOf(step_));
  }
  DrawBody();
}

BlockDtat RetractingBlock::Record() const {
  BlockDtat record = Block::Record();
  record.form = DirectionOfStep(step_);
  // Together with `setHP` this restores the machine at full length, whatever hits it has taken.
  record.l = setHP;
  return record;
}

void RetractingBlock::Triggered() {
  // Hits after the last one do nothing, so BlowUp is started only once.
  if (hp <= 0) return;
  StartGrinding();
  Animate(fmt::format("{}_{}", AxisName(step_), look_.motion));
  ices->Play();

  // The body covers the squares from one step to `hp` steps away, so the farthest must be looked
  // up before `hp` is lowered.
  Cell& freed = *cell()->Neighbour(step_ * hp);
  --hp;
  // The freed square is held until the drawn body has left it. From length 3, one hit holds for (3
  // - 2) / 2 = 0.5 seconds; a second hit straight after holds its own square for (3 - 1) / 2 = 1
  // second.
  TheBoard().HoldCell(freed, (curLength - hp) / kRetractionSpeed);
  freed.RemoveBlock();
  CountHit(*this);
  if (hp > 0) return;
  Retire(*this);
  RunAsWork(object(), BlowUp());
}

void RetractingBlock::FrameUpdate() {
  Obstacle::FrameUpdate();
  UpdateSound();
  if (curLength > hp) Retract();
}

void RetractingBlock::StartGrinding() {
  // A hit during the sound neither restarts nor lengthens it.
  if (soundtime > 0) return;
  soundtime = kSoundLength;
  PlayAudio("ice_crusher_loop");
}

void RetractingBlock::UpdateSound() {
  if (soundtime <= 0) return;
  soundtime -= DeltaTime();
  if (soundtime <= 0) PlayAudio("ice_crusher_loop_end");
}

void RetractingBlock::Retract() {
  // Never goes below `hp`, so a long frame cannot draw the body too short.
  curLength = std::max<float>(hp, curLength - kRetractionSpeed * DeltaTime());
  DrawBody();
  if (curLength > hp) return;
  animator->Stop();
  ices->Stop();
}

void RetractingBlock::DrawBody() {
  // At length 3 the width is 3.5: half a square under the machine and three beyond it.
  body_->SetSize({curLength + kBodyUnderMachine, kBodyThickness});
  tip_->At(curLength + kBodyUnderMachine, 0);
}

// Relies on FrameUpdate still running after Retire, since that is what brings the drawn length
// down to zero.
Sequence RetractingBlock::BlowUp() {
  while (curLength > 0) co_await NextFrame();
  StartGrinding();
  co_await Seconds(kFuseTime);
  PlayAudio("ice_crusher_explode");
  co_await Seconds(kFuseTime);
  ShowBreaking(position(), look_.material);
  Destroy();
}

IceBlock::IceBlock(const PieceKind& kind)
    : RetractingBlock(kind, {"elements/crusher", "elements/ice_body", "oyna", material::kIce}) {}

void IceBlock::ApplyRecord(const BlockDtat& record) {
  // Must come first, as it sets the `step_` tested below. The cap is a child of the tip and so
  // travels with it, and its turn of -90 undoes the machine's own turn for up.
  RetractingBlock::ApplyRecord(record);
  if (step_ == step::kUp)
    AddSprite(*tip_, "hat", "elements/ice_cap").object().At(-kCapInset, 0).SetRotation(-90);
}

Pipe_Block::Pipe_Block(const PieceKind& kind)
    : RetractingBlock(kind, {"elements/pipe_machine", "elements/pipe_body", "durma", material::kClay}) {
  SetOnlySkillTrigger(true);
}

}  // namespace tilva
