/*
 * Flies half a rocket across the board as a line of hits, and launches twelve such halves when a
 * rocket is swapped with a bomb. A half reserves its start square, sweeps the squares beyond it
 * and moves its picture each frame, striking buildings on the way. HoldCells times the release of
 * the square and the end of the flight, unless a building stops the half first. The merged pair
 * plays its animation, then launches the halves and destroys itself.
 */
#include "effects/specials/rockets.h"

#include <algorithm>

#include "board/grid/cell_matrix.h"
#include "board_elements/buildings/base_build.h"
#include "effects/base/areas.h"
#include "effects/base/building_hit.h"
#include "effects/base/make_effect.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/input/hit_box.h"
#include "engine/time/game_time.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kSpeed = 15;
constexpr float kHoldSeconds = .6f;
// With the hold this makes 1.6 seconds of flight, or 24 units at a speed of 15.
constexpr float kFlightAfterHold = 1;
constexpr int kDamage = 5;
constexpr float kMergeSeconds = .5f;

Vec2i StepOf(RocketDirection direction) { return step::kNeighbours[static_cast<int>(direction)]; }

}  // namespace

RocketSkill::RocketSkill() : Skills(Force::kExplosive), sweep_(hit_rule::kRocket, kSpeed) {
  AddWake(object(), 70);
  AddView(object(), "rocket", "launch");
}

void RocketSkill::Initialize(CellMatrix& grid, Vec2i start, RocketDirection dir) {
  direction = StepOf(dir);
  // It is drawn pointing up.
  object().SetRotation(AngleOf(direction) - 90);
  if (Cell* square = grid.Find(start)) {
    sweep_.Reserve(*square);
    // From (3, 4) with a step of (-1, 0) the line begins at (2, 4); the start square itself is
    // reserved, not swept.
    sweep_.SetLine(LineFrom(grid, start + StepOf(dir), StepOf(dir)));
  }
  // One flash does for both halves.
  if (direction.x + direction.y > 0) ShowBlast(Blast::kRocketLaunch, object().WorldPosition());
  StartSequence(HoldCells());
}

Sequence RocketSkill::HoldCells() {
  co_await Seconds(kHoldSeconds);
  sweep_.Release();
  co_await Seconds(kFlightAfterHold);
  Destroy();
}

void RocketSkill::OnUpdate() {
  sweep_.Advance();
  const Vec2 before = object().WorldPosition();
  const Vec2 now = before + direction * kSpeed * DeltaTime();
  object().SetWorldPosition(now);
  if (now != before) MeetBuildings(before, now);
}

void RocketSkill::MeetBuildings(Vec2 before, Vec2 now) {
  // Tests the whole stretch flown in this frame, so a slow frame cannot carry the rocket past a
  // wall: 0.1 seconds is already 1.5 units.
  const HitBox* box = HitBox::OnSegment(before, now, HitBox::MaskOf(BaseBuild::kHitLayer));
  if (box == nullptr) return;
  AudioManager::PlayAudio("piggy_break3");
  if (BaseBuild* building = box->object().GetInParents<BaseBuild>()) {
    const Rect walls = box->WorldBox();
    HitBuilding(*building, glm::clamp(before, walls.min, walls.max));
  }
  const bool vertical = direction.x == 0;
  if (vertical) {
    // A vertical half ends here, perhaps before HoldCells has freed the start square, so it is
    // released first. A horizontal half flies on through the building.
    sweep_.Release();
    Destroy();
  }
}

void RocketSkill::HitBuilding(BaseBuild& building, Vec2 point) {
  // A half that flies through meets the same building on several frames; only the first meeting
  // does damage.
  if (std::ranges::find(attacked, &building, &Ref<BaseBuild>::get) != attacked.end()) return;
  attacked.emplace_back(building);
  DamageBuilding(building, kDamage, point);
  ShowBlast(Blast::kBuildingHit, building.object().WorldPosition());
  LogDebug("eff");
}

THVSKILL::THVSKILL() : THVAnimator(AddView(object(), "rocket_with_bomb", "thheng22")) {}

void THVSKILL::initSetDir(int index) {
  THVAnimator->Clear(0);
  THVAnimator->Set(0, index == 1 ? "TH" : "thheng22", false);
}

void SuperRocketSkill::Init(const Cell& ca, const Cell& cb) {
  AudioManager::PlayAudio("rocket_tnt_combo");
  const bool along_a_row = ca.coordinate.y == cb.coordinate.y;
  object().Add<THVSKILL>().initSetDir(along_a_row ? 2 : 1);
  After(kMergeSeconds, {this, [this, centre = cb.coordinate] { Run(centre); }});
}

void SuperRocketSkill::Run(Vec2i centre) {
  AudioManager::PlayAudio("rocket_explode");
  TheBoard().CameraShake();
  const auto launch = [&](Vec2i offset, RocketDirection direction) {
    // The offset is added to the world position and to the square alike, which holds because a
    // square is one unit wide.
    TheBoard().effects->Rocket(object().WorldPosition() + Vec2(offset), centre + offset, direction);
  };
  // For a centre of (4, 4) these are rows 4, 5 and 3; the next loop takes columns 4, 3 and 5.
  for (const int row : {0, 1, -1}) {
    launch({0, row}, RocketDirection::left);
    launch({0, row}, RocketDirection::right);
  }
  for (const int column : {0, -1, 1}) {
    launch({column, 0}, RocketDirection::up);
    launch({column, 0}, RocketDirection::down);
  }
  Destroy();
}

}  // namespace tilva
