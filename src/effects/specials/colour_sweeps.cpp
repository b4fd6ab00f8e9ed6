/*
 * Runs the sweeps that gather the pieces of one colour, point rays at them one after another and
 * then set them off. ColourSweep holds the shared part: Begin protects the board and reserves the
 * sweep's own square, MarkTargets works through `blocks`, and Unlock ends the protection.
 * ColorBallSkill can turn the targets into a partner special and fires them in staggered order,
 * with bombs joined in one blast; MysterySkill triggers its pieces together.
 */
#include "effects/specials/colour_sweeps.h"

#include <algorithm>

#include "board/grid/cell_matrix.h"
#include "board/pieces/basic_block.h"
#include "board/specials/cell_hit.h"
#include "board/specials/skill_blocks.h"
#include "effects/base/areas.h"
#include "effects/base/make_effect.h"
#include "effects/base/object_pools.h"
#include "effects/looks/beam.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kSearchDelay = .1f;
constexpr float kSecondsPerTarget = .1f;
constexpr float kFinalPause = 1;
constexpr float kFiringSpacing = .05f;
/// The ball is drawn over its beams.
constexpr int kBallOrder = 2;

bool IsStillThere(const Block* target) { return target != nullptr && !target->triggered; }

}  // namespace

void ColourSweep::Begin(CellMatrix& grid, Vec2i own_square, int colour) {
  // RemoveProtect in Unlock is the counterpart, so a sweep that begins must reach Unlock once.
  TheBoard().AddProtect();
  cellMatrix1 = grid;
  selfCoor = own_square;
  targetid = colour;
  reserved_.Reserve(grid.At(own_square));
}

std::vector<GravityBlock*> ColourSweep::PiecesOfTheColour() const {
  std::vector<GravityBlock*> pieces;
  for (const Cell* square : cellMatrix1->cells()) {
    if (TheBoard().IsColorBlock(square->coordinate, TypeOf(targetid))) {
      pieces.push_back(square->block->As<GravityBlock>());
    }
  }
  return pieces;
}

void ColourSweep::AddTarget(GravityBlock& piece) {
  piece.Protect(true);
  blocks.emplace_back(piece);
}

Sequence ColourSweep::MarkTargets() {
  for (Ref<GravityBlock>& target : blocks) {
    if (IsStillThere(target)) {
      target->As<BasicBlock>()->PlayBallCelected();
      Aim(MakeEffect<ColorBallLineEffect>("ray", object().WorldPosition(), TintOfColour(targetid)),
          target->cell()->position());
    }
    // The wait is spent on lost targets too, so eight targets take .8 seconds, a frame each and
    // the final pause.
    co_await Seconds(kSecondsPerTarget);
    // The piece may have gone during the wait. Writing through the reference puts a replacement
    // into `blocks`, where the firing finds it.
    if (IsStillThere(target)) target = Marked(*target);
    co_await NextFrame();
  }
  co_await Seconds(kFinalPause);
}

void ColourSweep::Unlock() {
  AudioManager::PlayAudio("lightball_explode");
  ShowBlast(Blast::kColourBall, object().WorldPosition());
  TheBoard().RemoveProtect();
}

void ColorBallSkill::Initialize(CellMatrix& grid, Vec2i own_square, std::optional<BlockType> partner,
                                int colour) {
  type = partner;
  Begin(grid, own_square, colour);
  animator = AddView(object(), "colour_ball", "LightballUseAnimation");
  animator->object().SetSorting(Layer::kEffect, kBallOrder);
  AudioManager::PlayAudio("lightball_start");
  StartSequence(Run());
}

Sequence ColorBallSkill::Run() {
  co_await Seconds(kSearchDelay);
  FindTarget();
  co_await MarkTargets();

  // The partner for the ball's own square joins after the marking, so it gets no ray, and at the
  // front, so the backward walk in SetTargetsOff reaches it last.
  if (type) blocks.emplace(blocks.begin(), PutPartner(cellMatrix1->At(selfCoor)));
  const std::vector<BombBlock*> bombs = SetTargetsOff();
  if (!bombs.empty()) ExplodeTogether(bombs);
  End();
  // Only a bomb blast needs its squares held on; otherwise the release follows at once.
  if (!bombs.empty()) co_await Seconds(kBlastHold);
  reserved_.Release();
  Destroy();
}

void ColorBallSkill::FindTarget() {
  for (GravityBlock* piece : PiecesOfTheColour()) {
    if (piece->skillProtect) continue;
    AddTarget(*piece);
    piece->SetGravity(false);
  }
}

void ColorBallSkill::Aim(ColorBallLineEffect& ray, Vec2 point) {
  ray.Init(point, true);
  lines.emplace_back(ray.object());
}

GravityBlock& ColorBallSkill::Marked(GravityBlock& target) {
  if (!type) return target;
  if (type != BlockType::bomb) target.As<BasicBlock>()->OffDebris();
  return PutPartner(*target.cell());
}

// Callers must have checked `type`, which is read here without a test. The special takes the
// marked piece's place, so gravity and protection are set on it anew.
SkillBlock& ColorBallSkill::PutPartner(Cell& square) {
  SkillBlock& special = *TheBoard().ReplacePiece(square, *type).As<SkillBlock>();
  special.SetGravity(false);
  special.OffCreateAudio();
  special.Protect(true);
  AudioManager::PlayAudio("lightball_ray1");
  if (auto* rocket = special.As<RocketBlock>()) rocket->Initialize(RulesRandom().Int(0, 2) == 1);
  return special;
}

std::vector<BombBlock*> ColorBallSkill::SetTargetsOff() {
  std::vector<BombBlock*> bombs;
  std::vector<Vec2i> removed;
  // Grows by .05 seconds for each piece triggered. For rocket, bomb, rocket the rockets get 0 and
  // .05, and the bomb is left for ExplodeTogether. Plain pieces use up a step as well, though the
  // delay is not passed to them.
  float delay = 0;
  for (auto entry = blocks.rbegin(); entry != blocks.rend(); ++entry) {
    GravityBlock* piece = *entry;
    if (!IsStillThere(piece)) continue;
    if (auto* bomb = piece->As<BombBlock>()) {
      bombs.push_back(bomb);
      continue;
    }
    if (auto* propeller = piece->As<AirplaneBlocks>()) {
      propeller->OffFire();
      propeller->Finded();
    }
    if (auto* special = piece->As<SkillBlock>()) {
      special->waitingTime = delay;
    } else {
      removed.push_back(piece->coordinate);
    }
    piece->Triggered();
    delay += kFiringSpacing;
  }
  if (!removed.empty()) TheBoard().TriggerNeighbor(removed, targetid);
  return bombs;
}

// The bombs make one blast, so a square that several of them reach is hit once.
void ColorBallSkill::ExplodeTogether(const std::vector<BombBlock*>& bombs) {
  // Two bombs side by side in mid-board reach 5 by 6 squares together, so 30 are listed instead of
  // 50. The squares are reserved and the bombs triggered before the first hit, so no hit lands on
  // a listed bomb that is still waiting.
  std::vector<Cell*> area;
  for (BombBlock* bomb : bombs) {
    for (Cell* square : SquareAround(*cellMatrix1, bomb->coordinate, kBombReach)) {
      if (std::ranges::find(area, square) != area.end()) continue;
      area.push_back(square);
      reserved_.Reserve(*square);
    }
    ObjectPools::PlayWave(ObjectPools::self->bombWavve, bomb->cell()->position());
    bomb->ColorBallTrigger();
  }

  AudioManager::PlayAudio("tnt_explode");
  TheBoard().CameraShake();
  CellHitter hitter(hit_rule::kBallWithBomb, HitWithShortFuse);
  for (Cell* square : area) hitter.Hit(*square);
}

void ColorBallSkill::End() {
  for (const Ref<Object>& line : lines) {
    if (line) line->Destroy();
  }
  // Hidden rather than destroyed, since Run still has to hold and release the squares.
  animator->object().SetActive(false);
  Unlock();
}

void MysterySkill::Initialize(CellMatrix& grid, Vec2i own_square, int colour) {
  Begin(grid, own_square, colour);
  // Unlike the colour ball, this also takes pieces already under `skillProtect`, and it does not
  // turn their gravity off.
  for (GravityBlock* piece : PiecesOfTheColour()) AddTarget(*piece);
  AddView(object(), "mystery", "open").SetColor(Lerp(TintOfColour(colour), kWhite, .35f));
  StartSequence(Run());
}

Sequence MysterySkill::Run() {
  co_await NextFrame();
  co_await MarkTargets();
  for (GravityBlock* piece : blocks) {
    if (IsStillThere(piece)) piece->Triggered();
  }
  End();
}

// The ray is not kept, so End has none to clear away.
void MysterySkill::Aim(ColorBallLineEffect& ray, Vec2 point) { ray.Init(point, false); }

void MysterySkill::End() {
  reserved_.Release();
  Destroy();
  Unlock();
}

}  // namespace tilva
