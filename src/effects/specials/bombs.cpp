/*
 * Clears a square area around a bomb or a swapped pair and keeps its cells reserved for a moment
 * afterwards. BombSkill strikes at once and leaves the release to a timer, while SuperBombSkill
 * runs fuse, blast and release as one sequence.
 */
#include "effects/specials/bombs.h"

#include "board/developer.h"
#include "board/specials/cell_hit.h"
#include "effects/base/areas.h"
#include "effects/base/object_pools.h"
#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kDoubleBombFuse = 1.5f;
constexpr float kDoubleBombHold = .4f;

}  // namespace

void BombSkill::Initialize(CellMatrix& grid, Vec2i centre) {
  TheBoard().CameraShake();
  ObjectPools::PlayWave(ObjectPools::self->bombWavve, object().WorldPosition());
  BlastSquare(grid, centre, kBombReach, cells);
  After(kBlastHold, {this, &BombSkill::End});
}

void BombSkill::End() {
  cells.Release();
  Destroy();
}

SuperBombSkill::SuperBombSkill() : Skills(Force::kExplosive) {
  animator = AddView(object(), "double_bomb", "swell");
}

void SuperBombSkill::OnAwake() { AudioManager::PlayAudio("tnt_tnt_combo"); }

// The sequence outlives the call that starts it, so the grid comes as a Ref and the centre by
// value.
Sequence SuperBombSkill::Run(Ref<CellMatrix> grid, Vec2i centre) {
  co_await Seconds(kDoubleBombFuse);
  TheBoard().CameraShake();
  ObjectPools::PlayWave(ObjectPools::self->superBombWave, object().WorldPosition());
  // Only the picture goes; the object must live on until the cells are released.
  animator->object().SetActive(false);
  CellHitter hitter(hit_rule::kRocket);
  for (Cell* square : SquareAround(*grid, centre, kDoubleBombReach)) {
    cells.Reserve(*square);
    hitter.Hit(*square);
  }

  co_await Seconds(kDoubleBombHold);
  cells.Release();
  Destroy();
}

}  // namespace tilva
