/*
 * Builds the moving water from child objects of the tank, in a far and a near group. Nearly all
 * motion comes from `Sway`, which takes the position, rotation and alpha that its object has when
 * it is added as the pose to swing about; the builders therefore place, turn and fade an object
 * before adding it. Distant shoals also travel sideways through `Crossing`, and bubbles and motes
 * are particles. Most sways are marked slow, so they may hold still while the game is left alone.
 */
#include "foundation/scenery/water.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/drawable.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/scenery/sway.h"

namespace tilva {
namespace {

constexpr ParticleStyle kMotes{.picture = "ui/glow",
                               .rate = 4,
                               .area = {1080, 1700},
                               .life = {5, 9},
                               .size = {8, 22},
                               .speed = {4, 18},
                               .sway = 12,
                               .color = kWhite.WithAlpha(.7f),
                               .fade_in = .3f,
                               .follows = true,
                               .warm = true};

constexpr ParticleStyle kBubbleStream{.picture = "ui/bubble",
                                      .rate = 1.3f,
                                      .area = {30, 10},
                                      .life = {6, 9},
                                      .size = {12, 32},
                                      .growth = 1.6f,
                                      .speed = {90, 150},
                                      .direction = {87, 93},
                                      .gravity = {0, 14},
                                      .sway = 14,
                                      .color = kWhite.WithAlpha(.8f),
                                      .fade_in = .04f,
                                      .fade_out = .25f,
                                      .follows = true,
                                      .warm = true};

// The surface and the ripples each get one layer per period. The two periods line up again only
// after 102 units of time (17 * 6 = 12 * 8.5), so the overlap is slow to repeat.
constexpr float kWavePeriods[] = {6, 8.5f};
constexpr float kKelpLinkLength = 80;
constexpr Color kDistantWeed = Color::Hex(0x9fd8e8);

/// Carries a distant shoal across the tank again and again; it faces the way that it goes. It is faint and
/// slow, and while the game is left alone it moves on only when slow poses do.
class Crossing final : public Component {
 public:
  // The start is read from the object, so it must be in place before this is added.
  explicit Crossing(float speed) : speed_(speed), x_(object().AnchoredPosition().x) {}

 private:
  static constexpr float kReach = 900;

  void OnUpdate() override {
    // Wraps into -900 to 900 in either direction: 901 becomes -899. The position is kept here and
    // not read back from the object, so it goes on advancing through frames that draw no new pose.
    x_ = std::remainder(x_ + speed_ * DeltaTime(), 2 * kReach);
    const double time = SlowPoseTime();
    if (AreSlowPosesHeld() && time == shown_time_) return;
    shown_time_ = time;
    // Only x is carried along; y is written back as it stands.
    object().At(x_, object().AnchoredPosition().y);
  }

  float speed_;
  float x_;
  double shown_time_ = -1;
};

Object& OnFloor(Object& tank, std::string_view name, Vec2 position) {
  return tank.AddChild(name).SetAnchor(anchor::kBottom).SetAnchoredPosition(position);
}

void AddLight(Object& tank, float reach) {
  struct Ray {
    float x, lean, width, period;
  };
  for (const Ray& ray : {Ray{-430, 9, 1.2f, 9}, {-190, 12, .7f, 7}, {40, 14, 1.4f, 11}, {270, 16, .8f, 8}}) {
    Object& beam = AddSprite(tank, "ray", "home/light_ray").object();
    // With its pivot at the top, a ray swings from the surface like a pendulum, and `reach`
    // stretches it downwards only.
    beam.SetAnchor(anchor::kTop).SetPivot(anchor::kTop).At(ray.x, 60).SetRotation(ray.lean);
    beam.SetScale({ray.width, reach})
        .Add<Sway>(Sway::Motion{.period = ray.period, .turn = 2.5f, .dim = .65f, .slow = true});
  }
  for (const float period : kWavePeriods) {
    Object& waves = AddSprite(tank, "surface", "home/surface").object();
    // The slower layer lies deeper: 24 - 6 * 11 = -42 against 24 - 8.5 * 11 = -69.5.
    waves.SetAnchor(anchor::kTop).At(0, 24 - period * 11).SetAlpha(.55f);
    waves.Add<Sway>(Sway::Motion{.period = period, .shift = {140, 10}});
  }
}

void AddRipples(Object& tank) {
  for (const float period : kWavePeriods) {
    // The slower layer is mirrored, so that the two copies of one picture do not coincide. The
    // alpha set here is the brightest; a dim of .8 takes it from .5 down to .1.
    Object& ripples = OnFloor(tank, "caustics", {0, 590}).SetScale({period > 7 ? -1 : 1, 1}).SetAlpha(.5f);
    ripples.Add<Sprite>("home/caustics");
    ripples.Add<Sway>(Sway::Motion{.period = period, .shift = {50, 8}, .dim = .8f, .slow = true});
  }
}

void AddShoal(Object& tank, Vec2 position, float scale, float speed) {
  // The sign of the speed mirrors the picture: a speed of -28 at scale .7 gives a width scale of
  // -.7.
  Object& shoal = OnFloor(tank, "shoal", position).SetScale({std::copysign(scale, speed), scale});
  shoal.SetAlpha(.16f).Add<Crossing>(speed);
  // The swing needs an object of its own. `Sway` writes the whole position from its stored pose,
  // so on the shoal itself it would undo the crossing.
  AddSprite(shoal, "fish", "home/shoal")
      .object()
      .Add<Sway>(Sway::Motion{.period = 7, .turn = 4, .shift = {0, 30}, .slow = true});
}

/// Each link hangs on the one below and swings a little later, so that a wave runs up the stalk.
void AddKelp(Object& tank, Vec2 root, int links, float scale) {
  Object* below = &OnFloor(tank, "kelp", root).SetScale(scale);
  for (int index = 0; index < links; ++index) {
    // Each link is a child of the last, so offsets, turns and scales add up along the stalk: the
    // ninth link is drawn at .96 to the ninth power, about .69 of the stalk's scale.
    Object& link = below->AddChild("link").At(0, index == 0 ? 0 : kKelpLinkLength).SetScale(.96f);
    // A link trails the one below by .11 of the period, .55 at a period of 5. The root's x shifts
    // the whole stalk, so that neighbours do not move in step; a negative lag is fine, as the
    // swing repeats.
    link.SetPivot({.5f, .08f})
        .Add<Sway>(Sway::Motion{.period = 5, .turn = 4.5f, .lag = index * .11f + root.x / 900, .slow = true});
    link.Add<Sprite>(index + 1 < links ? "home/weed_kelp" : "home/weed_kelp_tip").SetColor(kDistantWeed);
    below = &link;
  }
}

void AddTuft(Object& tank, std::string_view picture, Vec2 root, float scale) {
  Object& tuft = OnFloor(tank, "tuft", root).SetScale(scale);
  for (const float side : {-1.f, 1.f, 0.f}) {
    Object& blade = AddSprite(tuft, "blade", picture).object().SetPivot({.5f, .03f}).At(side * 18, 0);
    // The outer blades lean 15 degrees to opposite sides and are smaller, one of them mirrored.
    // The sway of 6 then moves their lean between 9 and 21 degrees.
    blade.SetRotation(side * -15).SetScale(side == 0 ? Vec2(1, 1) : Vec2(side * .85f, .75f));
    blade.Add<Sway>(Sway::Motion{.period = 3.8f, .turn = 6, .lag = side * .12f + root.x / 700, .slow = true});
  }
}

}  // namespace

void AddFarWater(Object& tank, Sunlight sunlight) {
  AddShoal(tank, {-300, 1380}, 1, 42);
  AddShoal(tank, {420, 1120}, .7f, -28);
  AddKelp(tank, {-500, 830}, 9, 1.05f);
  AddKelp(tank, {-410, 840}, 6, .85f);
  AddKelp(tank, {505, 830}, 10, 1.05f);
  AddKelp(tank, {425, 840}, 5, .8f);
  AddTuft(tank, "home/weed_plume", {-320, 800}, .7f);
  AddTuft(tank, "home/weed_blade", {-190, 830}, .45f);
  AddTuft(tank, "home/weed_blade", {320, 805}, .7f);
  AddTuft(tank, "home/weed_plume", {200, 835}, .45f);
  // Shallow light halves the rays and leaves out the ripples on the floor.
  AddLight(tank, sunlight == Sunlight::kToTheFloor ? .95f : .5f);
  if (sunlight == Sunlight::kToTheFloor) AddRipples(tank);
}

void AddNearWater(Object& tank) {
  AddTuft(tank, "home/weed_blade", {-530, 350}, 1.1f);
  AddTuft(tank, "home/weed_plume", {535, 340}, 1.2f);

  for (const float x : {-290.f, 310.f}) OnFloor(tank, "bubbles", {x, 760}).Add<Particles>(kBubbleStream);
  tank.AddChild("motes").At(0, 200).Add<Particles>(kMotes);
}

}  // namespace tilva
