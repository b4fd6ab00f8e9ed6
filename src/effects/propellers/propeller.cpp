/*
 * Moves a propeller frame by frame from take-off to its hit. OnUpdate runs TakeOff until the timer
 * is spent; Go then chooses a target and lays the curve, and from the next frame Fly follows it
 * until `t` reaches 1 and Arrive strikes. A target lost on the way is replaced in flight. Once
 * `toRandomCell` is set the destination is final: Fly stops looking for lost targets, and Arrive
 * tests it before the others.
 */
#include "effects/propellers/propeller.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/cell_hit.h"
#include "board_elements/buildings/base_build.h"
#include "effects/base/building_hit.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "effects/propellers/target_choice.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kTakeOffTime = .5f;
/// It doubles its size as it takes off, and shrinks twice as fast as it dives.
constexpr float kGrowthPerSecond = 1 / kTakeOffTime;
constexpr float kCruisingScale = 1.5f;
constexpr float kClimbsUntil = .5f;
// Compared with `t`, not with the way flown: at .75 the curve's parameter is .5625, since Fly
// squares `t`.
constexpr float kDivesFrom = .75f;
constexpr float kBend = 35;
constexpr float kRandomCellHold = .2f;

float AnyBend() { return RulesRandom().Int(0, 2) == 0 ? -kBend : kBend; }

// Turns the offset from `centre` and adds `centre` back: (2, 0) about (1, 0) by 180 degrees has
// offset (1, 0), turned to (-1, 0), and gives (0, 0).
Vec2 RotateVector3(Vec2 point, Vec2 centre, float degrees) {
  return Transform::Of(centre, degrees, {1, 1}).Point(point - centre);
}

}  // namespace

AirplaneSkill::AirplaneSkill()
    : Skills(Force::kExplosive), takeOff(kTakeOffTime), wake_(AddWake(object(), 28)) {
  animator = AddView(object(), "propeller", "PropellerFlyAnimation");
  object().SetSorting(Layer::kEffect, 1);
}

void AirplaneSkill::OnAwake() {
  buildLevel = TheBoard().IsBuildingLevel();
  if (buildLevel) LogDebug("OnAwake buildLevel{}", buildLevel);
}

void AirplaneSkill::Initialize(CellMatrix& grid, Vec2i start) {
  cellMatrix = grid;
  coor = start;
  takeOffDir = {RulesRandom().Float(-1, 1), RulesRandom().Float(-1, 1)};
  AudioManager::PlayAudio("propeller_fly");
}

void AirplaneSkill::OnUpdate() { takeOff > 0 ? TakeOff() : Fly(); }

void AirplaneSkill::OnDestroy() {
  // The sight hangs on the board's effect layer, not on the propeller, so it needs its own
  // Destroy. During take-off it does not exist yet.
  if (sight_) sight_->Destroy();
}

void AirplaneSkill::TakeOff() {
  object().SetScale(object().scale() + kGrowthPerSecond * DeltaTime());
  object().SetWorldPosition(object().WorldPosition() + Normalised(takeOffDir) * DeltaTime());
  takeOff -= DeltaTime();
  if (takeOff <= 0) Go();
}

void AirplaneSkill::Go() {
  LogDebug("buildLevel {}", buildLevel);
  sight_ = AddView(*TheBoard().effectTranform, "sight", "lock").object().SetActive(false);
  if (buildLevel && (targetBuild = FindBuild())) {
    SetCurve(targetBuild->object(), AnyBend());
    LogDebug("targetBuild {}", targetBuild->object().name());
  } else if (!buildLevel && (lockingTarget = FindBlock())) {
    SetCurve(lockingTarget->object(), AnyBend());
  } else {
    if (buildLevel) LogDebug("targetBlock ");
    ToRandomCell();
  }
}

Block* AirplaneSkill::FindBlock() {
  Block* piece = ChoosePiece(*cellMatrix);
  if (piece != nullptr) piece->PropellerLocking(*this);
  return piece;
}

BaseBuild* AirplaneSkill::FindBuild() {
  BaseBuild* building = ChooseAnyBuilding();
  if (building == nullptr) return nullptr;
  // An entry that is not null takes kPropellerDamage off what target_choice.cpp reckons the
  // building has left, so later propellers pass it over once enough are coming.
  building->propellerLocking.emplace_back(this);
  LogDebug("随机一个建筑作为攻击目标");
  return building;
}

void AirplaneSkill::ToRandomCell() {
  toRandomCell = ChooseAnyCell(*cellMatrix);
  // With nothing but dispensers on the board it comes back to where it began.
  if (!toRandomCell) toRandomCell = cellMatrix->At(coor);
  SetCurve(toRandomCell->object(), AnyBend());
}

void AirplaneSkill::SetCurve(Object& target, float bend) {
  a = object().WorldPosition();
  // The midpoint swung about the start: from (0, 0) to (4, 0) the midpoint (2, 0) keeps its
  // distance of 2 and lands about 1.64 along and 1.15 aside. It stays fixed, while the end follows
  // `c` if that moves.
  b = RotateVector3((a + target.WorldPosition()) / 2.f, a, bend);
  c = target;
  t = 0;
}

Vec2 AirplaneSkill::Bessel(float p) const { return Bezier(a, b, c->WorldPosition(), p); }

void AirplaneSkill::Fly() {
  const float scale = object().scale().x;
  if (t < kClimbsUntil && scale < kCruisingScale) object().SetScale(scale + kGrowthPerSecond * DeltaTime());
  if (t > kDivesFrom && scale > 1) object().SetScale(scale - 2 * kGrowthPerSecond * DeltaTime());

  // Comes before the move, because Bessel and the sight read the position of `c`, which goes with
  // a lost piece.
  if (!toRandomCell) ReplaceLostTarget();
  t += DeltaTime();
  object().SetWorldPosition(Bessel(std::min(t * t, 1.f)));
  sight_->SetActive(true).SetWorldPosition(c->WorldPosition());
  if (t >= 1) Arrive();
}

void AirplaneSkill::ReplaceLostTarget() {
  if (buildLevel) {
    // It stays on its way to the ruin, and hits the next building from there.
    if (targetBuild->state == BaseBuild::State::dead && !(targetBuild = FindBuild())) ToRandomCell();
    return;
  }
  if (lockingTarget && lockingTarget->IsHittable()) return;
  // Read before FindBlock overwrites the pointer. After a piece that is gone the new curve bends
  // to either side; after one that just cannot be hit now, it takes the fixed bend.
  const bool vanished = !lockingTarget;
  lockingTarget = FindBlock();
  lockingTarget ? SetCurve(lockingTarget->object(), vanished ? AnyBend() : kBend) : ToRandomCell();
}

void AirplaneSkill::Arrive() {
  if (toRandomCell) {
    End();
    CellHitter(hit_rule::kPropeller).Hit(*toRandomCell);
    TheBoard().HoldCell(*toRandomCell, kRandomCellHold);
  } else if (buildLevel) {
    LogDebug("Hit(damage)");
    DamageBuilding(*targetBuild, kPropellerDamage, object().WorldPosition());
    End();
  } else {
    End();
    // ReplaceLostTarget ran earlier in the same frame, so the piece is still there to give its
    // cell.
    CellHitter(hit_rule::kPropeller).Hit(*lockingTarget->cell());
  }
}

void AirplaneSkill::End() {
  LeaveBehind(*wake_);
  Destroy();
  ShowBlast(Blast::kPropellerHit, object().WorldPosition());
  AudioManager::PlayAudio("propeller_hit");
}

}  // namespace tilva
