/*
 * Makes the flights of rewards and keeps the pager locked while they are under way. Each flight
 * passes through `Launch`, which hands it this layer and takes one lock; the flight gives that
 * lock back through `RemoveAllAni` when it is over. `CoinsInFlight` reads the amounts from the
 * flights themselves, so there is no separate total to keep in step. The places for a chest's
 * items and the effect of a new map are made here too, without any lock.
 */
#include "home/flights/animation_layer.h"

#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/kit/kit.h"
#include "home/flights/star_flights.h"
#include "home/flights/straight_flights.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

constexpr float kUnlockEffectSeconds = 3;
constexpr float kFlashSeconds = 1.2f;
constexpr int kNodeColumns = 4;
constexpr Vec2 kNodePitch{245, 290};
constexpr float kTopNodesY = 450;
constexpr ParticleStyle kBubbleCurtain{.picture = "ui/bubble",
                                       .burst = 140,
                                       .area = {1080, 2200},
                                       .life = {1.2f, 2.6f},
                                       .size = {30, 150},
                                       .speed = {200, 600},
                                       .direction = {80, 100},
                                       .gravity = {0, 400},
                                       .sway = 24};

// `Flight` needs a static `Build` and a `locking_layer`. One lock is taken per flight, so a flight
// must release exactly one, or `all_ani_` and the pager's count drift apart.
template <class Flight>
Flight& Launch(AnimationLayer& layer, Object& parent, std::string_view name) {
  Flight& flight = parent.Spawn(name, Flight::Build);
  flight.locking_layer = layer;
  layer.AddAllAni();
  return flight;
}

}  // namespace

StarAni& AnimationLayer::AddStarAni(Object& parent) { return Launch<StarAni>(*this, parent, "star"); }

UnlockAreasBoxItmeAni& AnimationLayer::AddItemAni(Object& parent) {
  return Launch<UnlockAreasBoxItmeAni>(*this, parent, "item");
}

GoldAni& AnimationLayer::AddGoldAni(Object& parent) { return Launch<GoldAni>(*this, parent, "coin"); }

// Counts only direct children of `animationParent`; a flight launched under another parent adds
// nothing.
int64_t AnimationLayer::CoinsInFlight() const {
  int64_t coins = 0;
  for (const Object* flight : animationParent->children()) {
    // A flight can still be among the children after `Destroy`. An item of 25 coins that has burst
    // is replaced by coins worth 25 together, and counting both would give 50.
    if (flight->IsBeingDestroyed()) continue;
    if (const auto* coin = flight->Get<GoldAni>()) coins += coin->value;
    if (const auto* item = flight->Get<UnlockAreasBoxItmeAni>()) coins += item->goldCount;
  }
  return coins;
}

void AnimationLayer::AddAllAni() {
  Pages::pages->AddControl();
  ++all_ani_;
}

void AnimationLayer::RemoveAllAni() {
  // An item releases its lock in `OnDestroy`, which may run as the scene unloads, when the pager
  // can be gone already.
  if (Pages::pages) Pages::pages->RemoveControl();
  --all_ani_;
}

std::vector<Ref<Object>> AnimationLayer::AddChestNodes(Object& parent) {
  std::vector<Ref<Object>> nodes;
  for (int node = 0; node < 2 * kNodeColumns; ++node) {
    const float x = kit::Spread(node % kNodeColumns, kNodeColumns, kNodePitch.x);
    // The integer division picks the row: places 0 to 3 lie at y = 450, and 4 to 7 at 450 - 290 =
    // 160.
    nodes.push_back(parent.AddChild("node").At(x, kTopNodesY - node / kNodeColumns * kNodePitch.y));
  }
  return nodes;
}

void AnimationLayer::PlayAreaUnlockEffect() { PlayAreaUnlockEffect(object()); }

void AnimationLayer::PlayAreaUnlockEffect(Object& parent) {
  Object& effect = parent.AddChild("areaUnlockEffect").Stretch();
  tween::Fade(effect.Add<Sprite>(Color::Hex(0xe0faff)), 0, kFlashSeconds);
  effect.Add<Particles>(kBubbleCurtain).Play();
  // Outlasts the flash of 1.2 seconds and the longest-lived bubbles, at 2.6, so that neither is
  // cut short.
  effect.Destroy(kUnlockEffectSeconds);
}

}  // namespace tilva
