/*
 * Flies a star with a fading trail from its object's starting place to a target, then bursts into
 * sparks and calls back. `OnUpdate` drives the flight by elapsed time and hands over to `End`,
 * which can also be called from outside to cut it short.
 */
#include "level/win_bonus/bonus_ray.h"

#include <algorithm>

#include "engine/draw/line.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float destroyTime = 1;
constexpr float kTrailSeconds = .2f;
constexpr Color kGold = Color::Hex(0xffe27a);

constexpr ParticleStyle kImpact{.picture = "effects/spark",
                                .burst = 10,
                                .life = {.3f, .5f},
                                .size = {30, 60},
                                .growth = .2f,
                                .speed = {150, 350},
                                .drag = 3,
                                .color = kGold,
                                .additive = true};

}  // namespace

Effect_ControlsToSkill::Effect_ControlsToSkill(float seconds, Vec2 to, EndFunction on_arrival)
    : duration(seconds),
      originPosition(object().WorldPosition()),
      target_(to),
      endFunction(std::move(on_arrival)) {
  object().SetSorting(Layer::kFlight);
  const BandStyle band{.picture = "effects/beam",
                       .start_width = .7f,
                       .end_width = .1f,
                       .start_color = kGold,
                       .end_color = kGold.WithAlpha(0)};
  object().Add<Trail>(band, kTrailSeconds).SetAdditive(true);
  head_ = AddSprite(object(), "head", "icons/star").object().SetScale(.65f);
}

void Effect_ControlsToSkill::OnUpdate() {
  t = std::min(t + DeltaTime(), duration);
  // The duration must be above zero, as it divides here. In a flight of .4 seconds, t = .1 puts
  // the star a quarter of the way, turned by -90 degrees.
  object().SetWorldPosition(Lerp(originPosition, target_, t / duration));
  head_->SetRotation(-360 * t / duration);
  if (HasCome(duration, t)) End();
}

void Effect_ControlsToSkill::End() {
  // Being disabled marks the flight as ended, so a second call returns here and `endFunction` runs
  // once.
  if (!IsEnabled()) return;
  SetEnabled(false);
  head_->SetActive(false);
  Burst(kImpact, object(), target_);
  // One second outlasts both the .2 second trail and the longest spark, .5 seconds.
  object().Destroy(destroyTime);
  endFunction();
}

}  // namespace tilva
