/*
 * Flies a plane from left to right above the board and lets it drop bombs at columns fixed in
 * advance; each bomb picks its own landing square in its column and blasts the area around it. The
 * plane holds the board's lock for its own flight only. A bomb lives on by itself, registered with
 * the board as work, and keeps the squares of its blast reserved until the blast is over.
 */
#include "effects/boosters/plane.h"

#include "board/grid/cell_matrix.h"
#include "effects/base/areas.h"
#include "effects/base/make_effect.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "effects/propellers/area_choice.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

constexpr float kPlaneSpeed = 7;
constexpr float kHeightOverTopRow = 2;
/// From the edge of the screen to the middle of a plane that is just out of sight.
constexpr float kOffScreen = 1.3f;
constexpr float kDropSpeed = 10;
constexpr float kBombDegreesPerSecond = 720;

/// From the left; their blasts together cover every column.
std::vector<Vec2i> DropCells(Vec2i size) {
  constexpr int kSpacing = 2 * kPlaneBombReach + 1;
  const int row = std::min(1, size.y - 1);
  std::vector<Vec2i> drops;
  for (int column = std::min(1, size.x - 1); column < size.x; column += kSpacing)
    drops.emplace_back(column, row);
  // The regular drops can leave the last column bare, which takes one more bomb. With a reach of
  // 1, a width of 9 gives columns 1, 4 and 7, and 7 + 2 is off the board; a width of 7 gives 1 and
  // 4, which cover up to 5, so one is added at 6.
  if (const int last = drops.back().x + 2; last < size.x) drops.emplace_back(last, row);
  return drops;
}

}  // namespace

void PlaneTool::Release() { MakeEffect<PlaneTool>("plane", {}).Init(); }

void PlaneTool::Init() {
  TheBoard().AddProtect();
  CellMatrix& grid = *TheBoard().cellMatrix;
  const Vec2 top_left = grid.At({0, grid.size.y - 1}).position();
  // Half of the wider of screen and board, both taken as centred on x = 0; the flight ends at the
  // same distance on the right.
  const float out_of_sight = std::max(ViewRect().size().x, static_cast<float>(grid.size.x)) / 2 + kOffScreen;
  // Over a tall board it passes in front of the top bar.
  object().SetWorldPosition({-out_of_sight, top_left.y + kHeightOverTopRow}).SetSorting(Layer::kFlight);
  StartSequence(Fly(grid, out_of_sight));
}

Sequence PlaneTool::Fly(Ref<CellMatrix> grid, float end_x) {
  const Ref<Particles> wake = AddWake(object(), 45);
  AddView(object(), "plane", "fly");
  AudioManager::PlayAudio("homefeiji");
  const std::vector<Vec2i> drops = DropCells(grid->size);
  LogDebug("{}", drops.size());

  auto next = drops.begin();
  for (Vec2 position = object().WorldPosition(); position.x < end_x;) {
    co_await NextFrame();
    position.x += kPlaneSpeed * DeltaTime();
    object().SetWorldPosition(position);
    // A loop, since one long frame can carry the plane past several drops. The list runs from left
    // to right, so `next` only moves on.
    for (; next != drops.end() && position.x >= grid->At(*next).position().x; ++next) {
      Cell& below = grid->At(*next);
      MakeEffect<PlaneBombSkill>("plane bomb", {below.position().x, position.y}).Set(below);
      AudioManager::PlayAudio("homeui_card_fly");
    }
  }
  LeaveBehind(*wake);
  object().Destroy();
  TheBoard().RemoveProtect();
}

void PlaneBombSkill::Set(Cell& square) {
  Cell* target = BestPlaneBombTarget(square.grid(), square.coordinate.x);
  if (target == nullptr) {
    target = &square;
    LogDebug("find ({}, {})", target->coordinate.x, target->coordinate.y);
  }
  LogDebug("end ({}, {})", target->coordinate.x, target->coordinate.y);
  // The plane may be gone while its bombs still hold their squares, and the board is not at rest till then.
  TheBoard().TrackWork(*this);
  StartSequence(Fall(target));
}

Sequence PlaneBombSkill::Fall(Ref<Cell> target) {
  object().SetSorting(Layer::kFlight, -2);
  const Ref<Particles> wake = AddWake(object(), 40);
  const Ref<Object> view = AddView(object(), "plane_bomb", "drop").object();
  for (Vec2 position = object().WorldPosition(); position.y > target->position().y;) {
    co_await NextFrame();
    // Clamped to the target's height, so that the bomb stops right on its square and the loop
    // ends.
    position.y = std::max(position.y - kDropSpeed * DeltaTime(), target->position().y);
    object().SetWorldPosition(position);
    view->SetRotation(view->rotation() + kBombDegreesPerSecond * DeltaTime());
  }

  Boom(*target);
  view->SetActive(false);
  LeaveBehind(*wake);
  // With its picture hidden the bomb stays on through the blast, as it owns the reserved squares.
  co_await Seconds(kBlastHold);
  cells.Release();
  object().Destroy();
}

void PlaneBombSkill::Boom(const Cell& target) {
  BlastSquare(target.grid(), target.coordinate, kPlaneBombReach, cells);
  ShowBlast(Blast::kPlaneBomb, target.position());
  AudioManager::PlayAudio("tnt_explode");
  TheBoard().CameraShake();
}

}  // namespace tilva
