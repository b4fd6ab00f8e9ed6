/*
 * Shoots bullets up from the board at the buildings and shows rubble where they strike. Fire takes
 * an idle bullet from the pool and ReSet starts it; OnUpdate then waits out the delay, moves it
 * and looks for a building's hit box. A hit ends the bullet, damages the building and calls back
 * HitBuilding through FireSystem::self. An active object marks a pooled item as in use, for reuse
 * as well as for HasBulletsInFlight.
 */
#include "board_elements/buildings/fire_system.h"

#include <algorithm>
#include <utility>

#include "board/developer.h"
#include "board/pieces/basic_block.h"
#include "board/specials/particle_control.h"
#include "board_elements/buildings/base_build.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/sounds.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/hit_box.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// Squares a second.
constexpr float kBulletSpeed = 10;
/// Above this a bullet has missed.
constexpr float kCeiling = 20;

constexpr ParticleStyle kRubble{.picture = "effects/shard",
                                .burst = 6,
                                .life = {0.4f, 0.6f},
                                .size = {14, 26},
                                .speed = {140, 300},
                                .gravity = {0, -900},
                                .angle = {0, 360},
                                .spin = {-400, 400},
                                .color = material::kStone};

bool IsInUse(const Component* pooled) { return pooled != nullptr && pooled->object().IsActive(); }

/// The first of `pool` that is not in use, or a new one.
template <class T>
T& TakeFrom(std::vector<Ref<T>>& pool, std::string_view name) {
  // Empty references go first: IsInUse answers false for null, so one left in the pool would be
  // picked as free and dereferenced.
  std::erase(pool, nullptr);
  const auto free = std::ranges::find_if_not(pool, IsInUse);
  return free != pool.end() ? **free : *pool.emplace_back(TheBoard().effectTranform->AddChild(name).Add<T>());
}

}  // namespace

Bullet::Bullet() : sr(AddSprite(object(), "sprite", "elements/shot")) {}

// The object is active from here on, so a bullet still waiting counts as in flight and is not
// handed out again. The sound plays at once, whatever the delay.
void Bullet::ReSet(Vec2 from, Color colour, float delay) {
  before = from;
  wait = delay;
  sr->SetColor(colour);
  object().SetWorldPosition(from).SetActive(true);
  PlayAudio("soil_destroy");
}

void Bullet::OnUpdate() {
  if (wait > 0) {
    wait -= DeltaTime();
    return;
  }
  const Vec2 position = object().WorldPosition() + Vec2{0, kBulletSpeed * DeltaTime()};
  object().SetWorldPosition(position);
  if (position.y > kCeiling) return End();

  // The segment starts at the firing point, not at the last position, so a long frame cannot carry
  // the bullet past a box unnoticed.
  const HitBox* box = HitBox::OnSegment(before, position, HitBox::MaskOf(BaseBuild::kHitLayer));
  if (box == nullptr) return;
  // Ended before the damage is dealt, so if this hit completes the level, the bullet no longer
  // counts as in flight.
  End();
  PlayAudio("piggy_break3");
  if (BaseBuild* building = box->object().Get<BaseBuild>()) {
    building->Hit(1);
    FireSystem::self->HitBuilding({position.x, box->WorldBox().min.y});
  }
}

void FireSystem::Fire(Vec2 firepoint, int id, float wait) {
  // No shot starts once the level is completed. Ids below 1 take the tint of colour 1.
  if (!TheBoard().completed)
    TakeFrom(bullets, "bullet").ReSet(firepoint, TintOfColour(std::max(id, 1)), wait);
}

bool FireSystem::HasBulletsInFlight() const { return std::ranges::any_of(bullets, IsInUse); }

void FireSystem::HitBuilding(Vec2 hitpoint) {
  ParticleControl& rubble = TakeFrom(debris, "rubble");
  // A reused item still has its particles, so they are added on first use.
  if (!rubble.object().Get<Particles>()) rubble.object().Add<Particles>(kRubble);
  rubble.object().SetWorldPosition(hitpoint);
  rubble.Play();
}

void FireSystem::Clear() {
  // The pool is emptied before the bullets are destroyed. The rubble pool is kept.
  for (const Ref<Bullet>& bullet : std::exchange(bullets, {})) {
    if (bullet) bullet->object().Destroy();
  }
}

}  // namespace tilva
