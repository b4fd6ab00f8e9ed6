/*
 * Builds the one-shot visuals from a table that names a rig, a size, a duration and up to three
 * kinds of debris for each blast. `AddBlast` assembles a stopped one, which a pool can keep, and
 * `ShowBlast` uses it for a single showing that is tinted, placed, played and removed. Both find
 * their row through `LookOf`, so a change in the table reaches pooled and single blasts alike.
 */
#include "effects/looks/blasts.h"

#include <algorithm>

#include "board/developer.h"
#include "board/specials/particle_control.h"
#include "engine/animation/rig.h"
#include "engine/draw/particles.h"

namespace tilva {
namespace {

// The longest-lived debris, at up to .95 s. It has to fit into the `seconds` of the looks that
// throw it, or the last bubbles would vanish with their object.
constexpr ParticleStyle kBubbles{.picture = "effects/bubble",
                                 .burst = 22,
                                 .life = {.55f, .95f},
                                 .size = {14, 46},
                                 .speed = {250, 1000},
                                 .gravity = {0, 520},
                                 .drag = 4,
                                 .sway = 7,
                                 .color = Color::Hex(0xd8f6ff)};
constexpr ParticleStyle kEmbers{.picture = "effects/spark",
                                .burst = 16,
                                .life = {.3f, .6f},
                                .size = {35, 75},
                                .growth = .2f,
                                .speed = {600, 1300},
                                .drag = 4.5f,
                                .spin = {-300, 300},
                                .color = Color::Hex(0xffd84a)};
constexpr ParticleStyle kSmoke{.picture = "effects/puff",
                               .burst = 9,
                               .life = {.35f, .6f},
                               .size = {70, 110},
                               .growth = 1.4f,
                               .speed = {450, 750},
                               .gravity = {0, 300},
                               .drag = 5,
                               .angle = {0, 360},
                               .spin = {-90, 90},
                               .color = Color::Hex(0xeaf8ff, .85f),
                               .fade_out = .75f};
// Names no colour of its own, unlike the other three styles.
constexpr ParticleStyle kGlitter{.picture = "effects/spark",
                                 .burst = 14,
                                 .life = {.45f, .8f},
                                 .size = {30, 70},
                                 .growth = .1f,
                                 .speed = {200, 750},
                                 .drag = 3.5f,
                                 .spin = {-240, 240}};

/// A rig of content/animation/effects/blasts/ and what is thrown out with it.
struct BlastLook {
  Blast blast;
  std::string_view rig;
  // Applied to the parent of the flash and the debris, so it sizes both together.
  float scale = 1;
  // Handed to the `ParticleControl`, and in `ShowBlast` also the delay before the object is
  // destroyed. The default of 1 outlasts all four debris styles.
  float seconds = 1;
  // Unused places stay null and are skipped by `AddBlast`.
  std::array<const ParticleStyle*, 3> debris{};
  Layer layer = Layer::kEffect;
};

// The order of the rows is free, since they are found by `blast`. Several looks share a rig and
// differ in scale: "bomb" serves at .62, 1 and 1.3.
constexpr BlastLook kLooks[] = {
    {.blast = Blast::kBomb, .rig = "bomb", .debris = {&kSmoke, &kBubbles, &kEmbers}},
    {.blast = Blast::kDoubleBomb,
     .rig = "double_bomb",
     .scale = 1.8f,
     .debris = {&kSmoke, &kBubbles, &kEmbers}},
    {.blast = Blast::kPlaneBomb, .rig = "bomb", .scale = .62f, .debris = {&kSmoke, &kBubbles, &kEmbers}},
    {.blast = Blast::kDynamite, .rig = "bomb", .scale = 1.3f, .debris = {&kSmoke, &kBubbles, &kEmbers}},
    {.blast = Blast::kDynamiteWave, .rig = "fire_wave"},
    {.blast = Blast::kRainbowWave, .rig = "rainbow_wave", .scale = 2, .debris = {&kBubbles, &kGlitter}},
    {.blast = Blast::kColourBall, .rig = "colour_ball", .debris = {&kBubbles, &kGlitter}},
    {.blast = Blast::kRocketLaunch, .rig = "impact", .scale = .55f, .debris = {&kSmoke}},
    {.blast = Blast::kBuildingHit, .rig = "impact", .scale = .8f, .debris = {&kSmoke, &kEmbers}},
    {.blast = Blast::kPropellerHit, .rig = "whirl", .scale = .55f, .debris = {&kBubbles, &kEmbers}},
    {.blast = Blast::kHammerHit, .rig = "impact", .scale = .6f, .debris = {&kBubbles, &kEmbers}},
    {.blast = Blast::kTransformation, .rig = "whirl", .scale = .42f, .debris = {&kGlitter}},
    {.blast = Blast::kBow, .rig = "bow"},
    // Under a tall board it stands in front of the booster bar.
    {.blast = Blast::kCannon, .rig = "cannon", .seconds = 1.2f, .layer = Layer::kFlight},
};

// Reads the found row without a test for the end of the table, so a new `Blast` value needs a row
// in `kLooks` before it is used.
const BlastLook& LookOf(Blast blast) { return *std::ranges::find(kLooks, blast, &BlastLook::blast); }

}  // namespace

ParticleControl& AddBlast(Object& parent, Blast blast) {
  const BlastLook& look = LookOf(blast);
  // Inactive from the start, so nothing is seen until the blast is played.
  Object& object = parent.AddChild(look.rig).SetActive(false).SetScale(look.scale).SetSorting(look.layer);
  for (const ParticleStyle* style : look.debris) {
    if (style != nullptr) object.Add<Particles>(*style);
  }
  // The rig sits on a child, while the debris emitters sit on the object itself.
  object.AddChild("flash").Add<Rig>(fmt::format("effects/blasts/{}", look.rig));
  return object.Add<ParticleControl>(look.seconds);
}

void ShowBlast(Blast blast, Vec2 position, Color tint) {
  // Nothing is built when there is no drawing. No result is returned, so callers cannot come to
  // depend on the visual.
  if (!IsDrawing()) return;
  ParticleControl& visual = AddBlast(*TheBoard().effectTranform, blast);
  // Reaches the flash and the debris alike, and also runs with the default white. A blast taken
  // from `AddBlast` directly gets no tint here.
  for (Drawable* drawable : visual.object().GetAllInTree<Drawable>()) drawable->SetColor(tint);
  // The time runs from this call, so `Play` has to follow in the same frame for the blast to be
  // seen in full.
  visual.object().SetWorldPosition(position).Destroy(LookOf(blast).seconds);
  visual.Play();
}

}  // namespace tilva
