/*
 * Moves stars and sparkles along curves and reports when they land. New sets the curve and the
 * delay through Aim; from then on each OnUpdate waits, plays the sound once, advances `t`, places
 * the object and lets Finish end the flight. The two kinds differ in their looks, their easing and
 * in the star's spin. `end` has to be set before the flight lands, as the object destroys itself
 * then.
 */
#include "home/decoration/area_flights.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva {
namespace {

constexpr char kStartSound[] = "area_particle1";
constexpr float kSpinPerSecond = 360;
constexpr float kSinOne = .841471f;

constexpr ParticleStyle kTrail{.picture = "ui/sparkle",
                               .rate = 40,
                               .life = {.3f, .5f},
                               .size = {20, 44},
                               .growth = -.6f,
                               .speed = {10, 60},
                               .color = Color::Hex(0xfff2a0)};

}  // namespace

void AreaFlight::Aim(Vec2 from, Vec2 through, Vec2 to, float wait) {
  a = from;
  b = through;
  c = to;
  stopTime = wait;
  object().SetWorldPosition(from);
}

// The frame in which the delay runs out already returns false, so the flight moves in that same
// frame.
bool AreaFlight::Waits() {
  if (stopTime > 0) {
    stopTime -= DeltaTime();
    return stopTime > 0;
  }
  return false;
}

void AreaFlight::StartSound() {
  // The flag is set by the first call, so the sound plays once although OnUpdate comes here on
  // every moving frame.
  if (std::exchange(playAudio, true)) return;
  AudioManage::Play3DME(kStartSound);
}

bool AreaFlight::Finish() {
  if (t < 1) return false;
  t = 1;
  SetEnabled(false);
  object().Destroy();
  // The callback is taken out of the field before it is called, so it runs at most once and from a
  // local copy.
  if (Callback<> ended = std::exchange(end, {})) ended();
  return true;
}

// At t = 0 the inner sine is -1, so the sum is -.841471 + .841471 = 0. At .5 it is 0, which gives
// .5, and at 1 the result is 1.
float StarFlightShare(float t) {
  return (std::sin(std::sin(t * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2)) + kSinOne) /
         (2 * kSinOne);
}

// Fast at first: at t = .5 the share is already (-.5)³ + 1 = .875.
float SparkleFlightShare(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }

UI_StarToArea& UI_StarToArea::Build(Object& parent) {
  Object& object = parent.AddChild("UI_StarToArea");
  auto& flight = object.Add<UI_StarToArea>();
  flight.sha = object.AddChild("shadow").SetSize({110, 110});
  flight.sha->Add<Sprite>("icons/star").SetColor(Color::Hex(0x000000, .25f));
  flight.sha->At(8, -8);
  flight.sta = object.AddChild("star").SetSize({100, 100});
  flight.sta->Add<Sprite>("icons/star");
  object.AddChild("trail").Add<Particles>(kTrail);
  return flight;
}

void UI_StarToArea::New(Vec2 from, Vec2 through, Vec2 to, float wait) {
  Aim(from, through, to, wait);
  if (wait > 0) {
    sta->SetActive(false);
    sha->SetActive(false);
  }
}

void UI_StarToArea::OnUpdate() {
  if (Waits()) return;
  sta->SetActive(true);
  sha->SetActive(true);
  if (moveType != 0) return;
  StartSound();
  // `speed` divides, so a larger value is slower: at 2 the flight takes two seconds.
  t += DeltaTime() / speed;
  for (Object* part : {sta.get(), sha.get()})
    part->SetRotation(part->rotation() + kSpinPerSecond * DeltaTime());
  // The last step can carry `t` past 1; the limit puts the star exactly on `c` as it lands.
  object().SetWorldPosition(Bezier(a, b, c, StarFlightShare(std::min(t, 1.f))));
  Finish();
}

UI_AreaToItem_Effect& UI_AreaToItem_Effect::Build(Object& parent) {
  Object& object = parent.AddChild("UI_AreaToItem_Effect");
  auto& flight = object.Add<UI_AreaToItem_Effect>();
  object.AddChild("glow").SetSize({120, 120}).Add<Sprite>("ui/glow").SetColor(Color::Hex(0xfff2a0));
  object.AddChild("trail").Add<Particles>(kTrail);
  return flight;
}

void UI_AreaToItem_Effect::New(Vec2 from, Vec2 through, Vec2 to, float wait) { Aim(from, through, to, wait); }

void UI_AreaToItem_Effect::OnUpdate() {
  if (Waits() || moveType != 0) return;
  StartSound();
  t += DeltaTime();
  object().SetWorldPosition(Bezier(a, b, c, SparkleFlightShare(std::min(t, 1.f))));
  Finish();
}

}  // namespace tilva
