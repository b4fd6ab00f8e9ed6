/*
 * Moves stars along curves whose three points are objects. `CurveFlight` keeps the time, the spin
 * and the placing, and its subclasses decide when to advance and which share of the curve a moment
 * stands for. `StarAni` flies evenly and destroys itself on landing, whereas `UI_NewStar` goes
 * through a wait, a pop and a pause first, and is hidden at the end so that it can fly again.
 * `New` has to supply the points before either can be placed.
 */
#include "home/flights/star_flights.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/board_sounds.h"
#include "home/counters/counter_view.h"
#include "home/counters/star.h"
#include "home/flights/animation_layer.h"
#include "home/widgets/small_widgets.h"

namespace tilva {
namespace {

constexpr float kSpinDegreesPerSecond = 360;
constexpr float kPopDelay = 1;
constexpr float kPause = .8f;
constexpr float kDartSeconds = .5f;

constexpr ParticleStyle kStarDust{.picture = "ui/sparkle",
                                  .rate = 30,
                                  .area = {60, 60},
                                  .life = {.3f, .6f},
                                  .size = {24, 54},
                                  .growth = .2f,
                                  .speed = {10, 90},
                                  .color = Color::Hex(0xfff2a0)};

}  // namespace

void CurveFlight::New(Object& start, Object& control, Object& goal, float delay) {
  a = start;
  b = control;
  c = goal;
  stopTime = delay;
  // Puts the star at its start already, where it stays through any delay.
  object().SetWorldPosition(start.WorldPosition());
}

// `t` stands still while the flight is frozen or delayed, and also in the frame that uses up the
// delay. It may pass 1, which callers have to handle.
bool CurveFlight::Advance(float rate) {
  if (moveType != 0) return false;
  if (stopTime > 0) {
    stopTime -= DeltaTime();
    return false;
  }
  // `t` is 0 only in the first frame that moves, so the sound plays once a flight.
  if (t == 0) AudioManage::Play3DME("area_particle1");
  t += rate * DeltaTime();
  sta->SetRotation(sta->rotation() + kSpinDegreesPerSecond * DeltaTime());
  return true;
}

void CurveFlight::PlaceAt(float share) {
  // The positions are read afresh each time, so the curve follows points that move during the
  // flight.
  object().SetWorldPosition(Bezier(a->WorldPosition(), b->WorldPosition(), c->WorldPosition(), share));
}

StarAni& StarAni::Build(Object& object) {
  auto& flight = object.Add<StarAni>();
  object.Add<Particles>(kStarDust);
  flight.sta = kit::Box(object).Icon("icons/star", 112);
  return flight;
}

void StarAni::OnUpdate() {
  if (!Advance(1)) return;
  t < 1 ? PlaceAt(t) : Land();
}

void StarAni::Land() {
  object().Destroy();
  // Released before `end`, so its handler finds this flight no longer counted.
  if (locking_layer) locking_layer->RemoveAllAni();
  AudioManage::Play3DME("zzcrush2");
  if (buttonAni) {
    // Reached only with a `buttonAni`: a star that pays for nothing leaves the counter alone, even
    // if one is set.
    if (counter) AddToShownNumber(*counter, -1);
    buttonAni->Play("bump");
  }
  end();
}

UI_NewStar& UI_NewStar::Build(Object& object) {
  auto& flight = object.Add<UI_NewStar>();
  const auto star = kit::Box(object).Group("star");
  star.Icon("ui/rays", 760).Named("rays").object().Add<TZZ_Rotation>().speed = .1f;
  star->Add<Particles>(kStarDust);
  // `star` is the whole group, shown and hidden together; `sta` is just the icon, so the spin of
  // `Advance` does not turn the rays.
  flight.star = star;
  flight.sta = star.Icon("icons/star", 320);
  flight.animator = object.Add<Animator>("home/new_star");
  return flight;
}

void UI_NewStar::OnCreate() { object().SetActive(false); }

// Can be called again after a flight, as it restarts `t` and both timers. `New` must come first,
// because `PlaceAt(0)` reads the three points.
void UI_NewStar::Resets() {
  go = false;
  t = 0;
  waitTime = kPopDelay;
  goTime = kPause;
  star->SetActive(false);
  object().SetActive(true);
  PlaceAt(0);
}

// One second until the pop, .8 of pause and .5 of flight make about 2.3 seconds in all. `GoToStar`
// may also be called from outside, which cuts the waiting short.
void UI_NewStar::OnUpdate() {
  if (go) {
    Fly();
  } else if (waitTime > 0) {
    waitTime -= DeltaTime();
    if (waitTime <= 0) Pop();
  } else {
    goTime -= DeltaTime();
    if (goTime <= 0) GoToStar();
  }
}

void UI_NewStar::Pop() {
  star->SetActive(true);
  animator->Play("UI_NewStar");
  popped();
  AudioManager::PlayAudio("pass_step_up_bar_change");
}

void UI_NewStar::GoToStar() {
  go = true;
  animator->Play("UI_NewStar_Scale");
}

// The share is (2t)^(t^1.5) - 1: about -.08 at t = .25, 0 at t = .5 and 1 at t = 1.
void UI_NewStar::Fly() {
  if (!Advance(1 / kDartSeconds)) return;
  // Slightly below 0 for the first half, which is the wind-up.
  const float share = std::pow(2 * t, std::pow(t, 1.5f)) - 1;
  // A long frame can carry `t` past 1 and the share with it; the cap keeps the star from
  // overshooting the counter.
  PlaceAt(std::min(share, 1.f));
  if (share < 1) return;
  object().SetActive(false);
  end();
  Star::star->CollectParticle();
}

}  // namespace tilva
