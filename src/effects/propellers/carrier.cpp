/*
 * Flies a rocket or a bomb to a building or a square and sets it off there. Initialize picks the
 * destination once, puts the real piece out of sight under `orther` with a picture shown in its
 * place, and starts Fly, which moves the carrier along a curve and ends in Drop. A standing
 * building wins over the squares, so FindTarget runs only when StrongestBuilding returns null.
 * Until Drop, `block` keeps the piece and `build` tells which of the two cases holds.
 */
#include "effects/propellers/carrier.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/skill_blocks.h"
#include "board_elements/buildings/base_build.h"
#include "effects/base/building_hit.h"
#include "effects/looks/blasts.h"
#include "effects/looks/views.h"
#include "effects/propellers/area_choice.h"
#include "effects/propellers/target_choice.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

// The values index kLoadPictures and are passed to SetPrite as `imageid`, so the two orders must
// agree.
enum Load { kHorizontalRocket, kVerticalRocket, kBomb };
constexpr std::array kLoadPictures{"pieces/rocket", "pieces/rocket_vertical", "pieces/bomb"};
/// The older board numbers the same three from here.
constexpr int kFirstOlderKind = 2;

enum Facing { kLeft = 1, kRight, kUp, kDown };

/// A glow lifts the load off the pieces that it passes over.
constexpr float kHaloScale = 2.2f;
constexpr float kFlightSeconds = 1;
/// From its start to the control point of its curve.
constexpr Vec2 kSwerve{-2, -2};
/// So far off the grid that a piece dropped on a building clears nothing.
constexpr Vec2i kNowhere{-5, -5};
constexpr int kBombDamage = 45;

Load LoadOf(SkillBlock& carried) {
  const RocketBlock* rocket = carried.As<RocketBlock>();
  if (rocket == nullptr) return kBomb;
  return rocket->vOrh == RocketBlock::RocketHV::vertical ? kVerticalRocket : kHorizontalRocket;
}

// Left is also the answer for a zero or diagonal step, as it is what remains after the other
// three.
Facing FacingOf(Vec2i direction) {
  if (direction == step::kUp) return kUp;
  if (direction == step::kDown) return kDown;
  return direction == step::kRight ? kRight : kLeft;
}

}  // namespace

Flyfeijiobj2obj::Flyfeijiobj2obj() {
  Object& hook = object().AddChild("hook");
  AddSprite(hook, "halo", "effects/glow").object().SetScale(kHaloScale);
  spimage = AddSprite(hook, "load", {});
  AddView(object(), "carrier", "PropellerFlyAnimation");
  MyAnimator = object().Add<Animator>("effects/carried_load");
  SetPrite(kHorizontalRocket, kRight);
}

void Flyfeijiobj2obj::SetPrite(int imageid, int dir) {
  spimage->SetPicture(kLoadPictures.at(imageid));
  MyAnimator->SetInteger("dir", dir);
}

// Kinds 2, 3 and 4 become indexes 0, 1 and 2. Kind 5 gives 3, which is past the end, so the
// picture stays while the load still turns.
void Flyfeijiobj2obj::setPrite(int type, int dir) {
  const int imageid = type - kFirstOlderKind;
  if (imageid >= 0 && imageid < std::ssize(kLoadPictures)) spimage->SetPicture(kLoadPictures[imageid]);
  MyAnimator->SetInteger("dir", dir);
}

AirPlayAndOrOther::AirPlayAndOrOther() : Skills(Force::kExplosive) {
  object().SetSorting(Layer::kEffect, 1);
  orther = object().AddChild("orther").SetAlpha(0);
  flyfeijiobj2obj = object().AddChild("carried").Add<Flyfeijiobj2obj>();
}

void AirPlayAndOrOther::Initialize(CellMatrix& grid, Vec2i start, SkillBlock& carried, Vec2i direction) {
  // FindTarget reads `block`, so this has to be set first.
  block = carried;
  build = StrongestBuilding();
  const Cell* target = build ? nullptr : &FindTarget(grid);
  carried.SetPosition(build ? kNowhere : target->coordinate);
  carried.object().SetParent(*orther).SetLocalPosition({0, 0});
  flyfeijiobj2obj->SetPrite(LoadOf(carried), FacingOf(direction));
  AudioManager::PlayAudio("propeller_tnt_combo");
  StartSequence(Fly(grid.At(start).position(), build ? build->object().WorldPosition() : target->position()));
}

// With nothing worth hitting it goes anywhere, even to a hole.
Cell& AirPlayAndOrOther::FindTarget(const CellMatrix& grid) const {
  const Load load = LoadOf(*block);
  Cell* best = load == kBomb             ? BestBombTarget(grid)
               : load == kVerticalRocket ? BestColumnTarget(grid)
                                         : BestRowTarget(grid);
  return best != nullptr ? *best : *RulesRandom().Pick(grid.cells());
}

Sequence AirPlayAndOrOther::Fly(Vec2 from, Vec2 to) {
  const Vec2 control = object().WorldPosition() + kSwerve;
  const Ref<Particles> wake = AddWake(object(), 45);
  wake->object().SetSiblingIndex(0);
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // Capped at 1, so that the last frame lands exactly on `to` and a long frame cannot overshoot.
    t = std::min(t + DeltaTime() / kFlightSeconds, 1.f);
    object().SetWorldPosition(Bezier(from, control, to, t));
  }
  // Drop destroys the object that the wake was added to, so the wake is let go first.
  LeaveBehind(*wake);
  Drop();
}

void AirPlayAndOrOther::Drop() {
  // The piece moves to the board's effect layer before Destroy, or it would go down with its
  // parent.
  block->object().SetParent(*TheBoard().effectTranform);
  Destroy();
  block->Protect(false);
  block->Triggered();
  ShowBlast(Blast::kPropellerHit, object().WorldPosition());
  // The building may have gone during the flight, so `build` is tested again. A bomb does 45, as
  // much as nine propellers at 5 each.
  if (build && block->id == BlockType::bomb) DamageBuilding(*build, kBombDamage, object().WorldPosition());
}

}  // namespace tilva
