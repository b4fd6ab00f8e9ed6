/*
 * Waits, lists what the board holds, then grows a ring from the effect's own position and triggers
 * each target once it is within the radius. The subclasses choose the picture and the pause, and
 * add their own show when the ring sets out. They must set `animator` before they start Run, which
 * hides it after the pause.
 */
#include "effects/specials/waves.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/cell_hit.h"
#include "effects/base/object_pools.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

/// More than lies between any two squares.
constexpr float kFinalRadius = 16;
// At this speed the ring reaches its final radius of 16 in about one second.
constexpr float kWaveSpeed = 16;
constexpr float kDynamiteFuse = 1.5f;
constexpr float kDoubleBallPause = 2.5f;

}  // namespace

Sequence WaveSkill::Run(Ref<CellMatrix> grid, float pause) {
  co_await Seconds(pause);
  animator->object().SetActive(false);
  TheBoard().CameraShake();
  // The list is made once, after the pause, so pieces that come to the board later are not hit by
  // this ring.
  Gather(*grid);
  OnWaveStart();

  for (float radius = 0; radius < kFinalRadius;) {
    co_await NextFrame();
    radius += kWaveSpeed * DeltaTime();
    HitWithin(radius);
  }
  Destroy();
}

// A cover is hit now and, if it survives that, again by the ring.
void WaveSkill::Gather(const CellMatrix& grid) {
  CellHitter gatherer(hit_rule::kWave, [this](Block& target) {
    targets.emplace_back(target);
    if (target.layerType == LayerType::Top) target.Triggered();
  });
  for (Cell* square : grid.cells()) {
    if (square->IsPlayable()) gatherer.Hit(*square);
  }
}

// What is guarded as the ring passes is tried again for as long as the ring grows.
void WaveSkill::HitWithin(float radius) {
  const Vec2 centre = object().WorldPosition();
  // The list is emptied before the loop, so that targets still out of reach or guarded can be put
  // back while the old list is walked. Targets that no longer exist are dropped.
  for (const Ref<Block>& target : std::exchange(targets, {})) {
    if (!target) {
      LogDebug("超级彩球爆炸，可疑，方块是空的!");
    } else if (target->IsHittable() && glm::distance(target->position(), centre) <= radius) {
      target->Triggered();
    } else {
      targets.push_back(target);
    }
  }
}

void DynamiteSkill::Initialize(CellMatrix& grid) {
  animator = AddView(object(), "dynamite", "burn");
  StartSequence(Run(grid, kDynamiteFuse));
}

void DynamiteSkill::OnWaveStart() {
  ShowBlast(Blast::kDynamiteWave, object().WorldPosition());
  ShowBlast(Blast::kDynamite, object().WorldPosition());
}

void SuperColorballSkill::Initialize(CellMatrix& grid) {
  // This lock is paired with the RemoveProtect in OnWaveStart; without that call the board would
  // stay locked after the pause.
  TheBoard().AddProtect();
  AudioManager::PlayAudio("lightball_lightball_combo");
  TheBoard().skillMask->SetActive(true);
  animator = AddView(object(), "double_ball", "circle");
  StartSequence(Run(grid, kDoubleBallPause));
}

void SuperColorballSkill::OnWaveStart() {
  TheBoard().skillMask->SetActive(false);
  ObjectPools::PlayWave(ObjectPools::self->superColorBallWave, object().WorldPosition());
  TheBoard().RemoveProtect();
}

}  // namespace tilva
