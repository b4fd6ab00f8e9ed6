/*
 * Sends a booster's picture along a row or column while a sweep, given the same speed, hits the
 * squares of that line. Each `Initialize` locks the board and starts a sequence that ends in the
 * shared flight, which clears up and takes the lock off again, so the two must stay paired.
 */
#include "effects/boosters/line_boosters.h"

#include "board/developer.h"
#include "board/grid/cell_matrix.h"
#include "effects/base/areas.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kSpeed = 10;
/// The cannon rolls up and takes aim first; its clip fires at this moment.
constexpr float kCannonWaitingTime = .35f;
/// How far past the top of the board the cannonball flies.
constexpr float kCannonOvershoot = 1.5f;

}  // namespace

LineBooster::LineBooster(const HitRule& rule) : sweep_(rule, kSpeed) {}

Sequence LineBooster::Fly(Ref<Cell> first, Vec2i step, float distance) {
  sweep_.SetLine(LineFrom(first->grid(), first->coordinate, step));
  const Vec2 start = object().WorldPosition();
  const Ref<Particles> wake = AddWake(object(), 60);
  for (float flown = 0; flown <= distance;) {
    co_await NextFrame();
    sweep_.Advance();
    flown += kSpeed * DeltaTime();
    object().SetWorldPosition(start + Vec2(step) * flown);
    // It fades over the last half unit: on a flight of 9, alpha is 1 up to 8.5, .5 at 8.75 and 0
    // from 9 on, where the clamp catches the overshoot of the last frame.
    object().SetAlpha(std::clamp(2 * (distance - flown), 0.f, 1.f));
  }

  // Squares that the sweep has not reached when the flight ends are struck here, so this has to
  // come before the sweep is released.
  sweep_.HitTheRest();
  LeaveBehind(*wake);
  Destroy();
  sweep_.Release();
  TheBoard().RemoveProtect();
}

void ArrowSkill::Initialize(CellMatrix& grid, int row) {
  TheBoard().AddProtect();
  AudioManager::PlayAudio("arrow_use");
  ShowBlast(Blast::kBow, object().WorldPosition());
  AddView(object(), "arrow", "launch");
  StartSequence(Fly(grid.At({0, row}), step::kRight, static_cast<float>(grid.size.x)));
}

void CannonSkill::Initialize(CellMatrix& grid, int column) {
  TheBoard().AddProtect();
  ShowBlast(Blast::kCannon, object().WorldPosition());
  StartSequence(Shoot(grid.At({column, 0})));
}

Sequence CannonSkill::Shoot(Ref<Cell> first) {
  co_await Seconds(kCannonWaitingTime);
  AudioManager::PlayAudio("rocket_explode");
  AddView(object(), "cannonball", "launch");
  co_await Fly(first, step::kUp, first->grid().size.y + kCannonOvershoot);
}

}  // namespace tilva
