/*
 * Moves a fish from goal to goal and eases its drawn pose after its true heading. While the entry
 * plays, a frame does nothing; otherwise it counts down the pause at the food or swims a step, and
 * then poses the rig. Requests arrive as flags that Swim() clears when it acts on them.
 * ChangeTarget() sets goal, speed and stroke together, so code that wants another speed or stroke
 * must set it afterwards.
 */
#include "home/tank/fish.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/input/hit_box.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/util/ulti.h"
#include "home/tank/fish_kinds.h"

namespace tilva {
namespace {

constexpr Vec2 kTapSize{210, 160};
/// Goals keep this far from the top of the tank.
constexpr float kMargin = 200;
constexpr float kFoodSpeed = 400;
constexpr float kFeedSeconds = 1;
/// A goal that is higher or lower by more than this takes the fast stroke; by less than the next, the level
/// one.
constexpr float kSteepClimb = 200;
constexpr float kLevelClimb = 90;
constexpr float kEntryBeyondEdge = 30;
constexpr float kBigScale = 1.3f;

// Half a turn, 180 degrees, takes a fifth of a second.
constexpr float kTurnDegreesPerSecond = 900;
constexpr float kTiltRate = 7;
// Blinking has its own track, so a new stroke on track 0 does not replace it.
constexpr int kBlinkTrack = 1;

constexpr ParticleStyle kStartledBubbles{.picture = "ui/bubble",
                                         .burst = 9,
                                         .area = {80, 50},
                                         .life = {.8f, 1.5f},
                                         .size = {14, 38},
                                         .speed = {40, 170},
                                         .gravity = {0, 320},
                                         .drag = 1.5f,
                                         .sway = 8};

float RandomSpeed() { return Ulti::RandomInt(50, 400); }

// `climb` is a distance without sign. 89 gives the level stroke, 90 to 200 the middle one, and
// more than 200 the fast one.
std::string_view StrokeFor(float climb) {
  if (climb < kLevelClimb) return "tilvajidong";
  return climb > kSteepClimb ? "tilvakuai" : "tilvaman";
}

}  // namespace

// `id` must be a valid index of kFishKinds, and the object must already have its place in the
// area, because the first goal depends on it.
void UI_Fish::Init(int id, bool first) {
  fishid = id;
  object().SetSize(kTapSize).Add<HitBox>(kLayer);
  // Two nested objects keep the scales apart: Big() scales the outer one, while Pose() flips and
  // tilts the inner one.
  fishImage = object().AddChild("image");
  ani = fishImage->AddChild("ani").Add<Rig>(kFishKinds[id].rig);
  ani->Set(kBlinkTrack, "blink", true);
  hungerNode = AddSprite(object(), "hunger", "home/hunger").object().At(70, 90);
  bubbles_ = object().Add<Particles>(kStartledBubbles);

  // A bought fish gets no goal yet, since ChangeTarget() would start a swimming stroke.
  if (first) {
    speed = RandomSpeed();
    object().SetLocalPosition({0, 0});
  } else {
    angleOfLine1 = ChangeTarget(false);
  }
  beforex = object().LocalPosition().x;
}

void UI_Fish::OnStart() {
  speed = RandomSpeed();
  hungerNode->SetActive(false);
}

void UI_Fish::NewFishAnimation() {
  buyfish = true;
  ani->Set(0, "tilvaingame", false);
  ani->completed.Connect(this, [this](std::string_view) { EndEntry(); });
  bubbles_->Play();
}

void UI_Fish::EndEntry() {
  // Disconnects first, so that the end of a later clip cannot start the entry's ending again.
  ani->completed.Disconnect(this);
  // In an area 980 wide this is 490 + 30 = 520. Setting beforex as well hides the jump from
  // Face(), which would otherwise take it for a swim to the right.
  beforex = AreaSize().x / 2 + kEntryBeyondEdge;
  object().SetLocalPosition({beforex, 0});
  ani->Set(0, "tilvaman", true);
  speed = Ulti::RandomInt(10, 900);
  buyfish = false;
  buyfishok = true;
}

void UI_Fish::Feed() {
  angleOfLine1 = ChangeTarget(false);
  speed += Ulti::RandomInt(50, 200);
  ani->Set(0, "tilvakuai", true);
  bubbles_->Play();
}

Vec2 UI_Fish::AreaSize() const { return object().parent()->Size(); }

// In an area of 1000 by 1200, x lies between -300 and 300, and y between -600 and 400.
Vec2 UI_Fish::RandomTarget() const {
  const Vec2 half = AreaSize() / 2.f;
  const float x = RulesRandom().Float(kMargin - half.x, half.x - kMargin);
  return {x, RulesRandom().Float(-half.y, half.y - kMargin)};
}

float UI_Fish::ChangeTarget(bool food) {
  const Vec2 here = object().LocalPosition();
  speed = RandomSpeed();
  target.y = food ? Ulti::RandomInt(80, 120) : RandomTarget().y;
  // Picks the wall on the other side: in an area 1000 wide, a fish at x = 120 heads for -500, and
  // one at 0 or less for 500.
  target.x = AreaSize().x / (here.x > 0 ? -2 : 2);
  // Mirrored for a fish that swims left, and towards the far wall even on the way to the food.
  const float tilt = AngleOf({std::abs(target.x - here.x), target.y - here.y});
  // Comes after the tilt is taken, because it replaces the wall with a spot by the food. The flag
  // stays set until Swim() arrives there and begins the pause.
  if (food) {
    foodstatestatic1 = true;
    target.x = Ulti::RandomInt(-10, 10);
  }
  ani->Set(0, food ? "tilvafood" : StrokeFor(std::abs(target.y - here.y)), true);
  return tilt;
}

void UI_Fish::Big(bool big) { fishImage->SetScale(big ? kBigScale : 1); }

float UI_Fish::Angle(Vec2 p1, Vec2 p2) {
  const float angle = p1 == p2 ? 0 : AngleOf(p2 - p1);
  return angle < 0 ? angle + 360 : angle;
}

void UI_Fish::OnUpdate() {
  if (buyfish) return;
  if (feeding) {
    feedTime -= DeltaTime();
    feeding = feedTime > 0;
  } else {
    Swim();
  }
  Pose();
}

void UI_Fish::Swim() {
  const float step = speed * DeltaTime();
  if (foodstatestatic) {
    foodstatestatic = false;
    fishState = FishState::fooding;
    angleOfLine1 = ChangeTarget(true);
    // Must follow ChangeTarget(), which has just drawn a random speed.
    speed = kFoodSpeed;
  }
  if (buyfishok) {
    buyfishok = false;
    angleOfLine1 = ChangeTarget(false);
  }

  const Vec2 here = object().LocalPosition();
  // A goal within one step counts as reached, and the fish stays where it is. At speed 400 and 60
  // frames a second, that is within about 6.7 units.
  if (glm::distance(here, target) > step) {
    object().SetLocalPosition(MoveTowards(here, target, step));
  } else if (foodstatestatic1) {
    foodstatestatic1 = false;
    feeding = true;
    feedTime = kFeedSeconds;
    return;
  } else {
    angleOfLine1 = ChangeTarget(false);
  }
  Face();
}

void UI_Fish::Face() {
  const float x = object().LocalPosition().x;
  if (x != beforex) {
    fishState = x > beforex ? FishState::right : FishState::left;
    fanzhuan = x > beforex ? 0 : 180;
  }
  beforex = x;
}

void UI_Fish::Pose() {
  const float most_turn = kTurnDegreesPerSecond * DeltaTime();
  // At 60 frames a second the turn changes by at most 15 degrees a frame, so turning round takes
  // 12 frames.
  shown_turn_ += std::clamp(fanzhuan - shown_turn_, -most_turn, most_turn);
  // The cap of 1 keeps a long frame from carrying the tilt past its goal.
  shown_tilt_ = Lerp(shown_tilt_, angleOfLine1, std::min(kTiltRate * DeltaTime(), 1.f));
  // The cosine narrows the fish to nothing at 90 degrees and mirrors it at 180, which looks like a
  // turn in depth. The tilt is multiplied by it too, so 20 degrees is drawn as -20 on a fish that
  // faces left.
  const float facing = std::cos(Radians(shown_turn_));
  ani->object().SetScale({facing, 1}).SetRotation(shown_tilt_ * facing);
  // The stroke keeps pace with the fish, which also keeps a shoal from beating in step.
  ani->SetSpeed(.7f + speed / kFoodSpeed / 2);
}

}  // namespace tilva
