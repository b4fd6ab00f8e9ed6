/*
 * Gives an effect its visible parts as child objects: a rig for the body and an emitter for the
 * wake. A wake made by `AddWake` goes to `LeaveBehind` before its effect is destroyed, as it would
 * otherwise go with its parent.
 */
#include "effects/looks/views.h"

#include "board/developer.h"
#include "engine/animation/clip.h"
#include "engine/animation/rig.h"
#include "engine/draw/particles.h"

namespace tilva {
namespace {

constexpr ParticleStyle kWake{.picture = "effects/bubble",
                              .area = {45, 45},
                              .life = {.35f, .7f},
                              .size = {10, 30},
                              .growth = .6f,
                              .speed = {20, 110},
                              .drag = 2,
                              .color = Color::Hex(0xd8f6ff),
                              .fade_out = .6f};

}  // namespace

Rig& AddView(Object& effect, std::string_view rig, std::string_view clip) {
  const ClipSet& set = ClipSet::Named(fmt::format("effects/{}", rig));
  const auto [layer, order] = effect.EffectiveSorting();
  // One above the effect's own order, so the body covers what is drawn at that order.
  Rig& view = effect.AddChild("view").SetSorting(layer, order + 1).Add<Rig>(set);
  view.Set(0, clip, false);
  // On a track of its own, so it loops beside `clip` and not after it.
  if (set.Find("idle") != nullptr) view.Set(1, "idle", true);
  return view;
}

Particles& AddWake(Object& effect, float bubbles_per_second) {
  // A copy, as the rate differs from effect to effect.
  ParticleStyle style = kWake;
  style.rate = bubbles_per_second;
  return effect.AddChild("wake").Add<Particles>(style);
}

void LeaveBehind(Particles& wake) {
  wake.Stop();
  // After `Stop`, the youngest bubble has at most .7 s to live, which is just the delay given
  // here.
  wake.object().SetParent(*TheBoard().effectTranform).Destroy(kWake.life.max);
}

}  // namespace tilva
