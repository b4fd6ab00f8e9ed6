/*
 * Draws a ray to a point in one of two ways, as a coroutine that calls `end` on arrival. `Grow`
 * stretches two lines from a fixed start and leaves them standing, while `Fly` moves the whole
 * object with two trails behind it and then has it destroyed. Both wait for a frame first, so
 * `end` does not come in the frame of `Init`.
 */
#include "effects/looks/beam.h"

#include "effects/looks/views.h"
#include "engine/animation/rig.h"
#include "engine/draw/line.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float kGrowSeconds = .2f;
constexpr float kSparkSpeed = 20;
// Must stay below `kLingerSeconds`, or the object would go before its tail has faded.
constexpr float kTailSeconds = .25f;
constexpr float kLingerSeconds = 1;

BandStyle Band(Color color, float start_width, float end_width) {
  return {"effects/beam", start_width, end_width, color, color};
}

}  // namespace

void ColorBallLineEffect::Init(Vec2 point, bool colorball) {
  target = point;
  StartSequence(colorball ? Grow() : Fly());
}

Sequence ColorBallLineEffect::Grow() {
  const Vec2 start = object().WorldPosition();
  object().Add<Line>(Band(tint_, .5f, .3f));
  object().Add<Line>(Band(kWhite, .2f, .1f)).SetAdditive(true);
  const Ref<Rig> tip = AddView(object(), "ray_tip", "appear");
  tip->SetColor(Lerp(tint_, kWhite, .6f));

  for (float elapsed = 0; elapsed < kGrowSeconds;) {
    co_await NextFrame();
    elapsed += DeltaTime();
    // Half way after .1 s; the cap keeps a long last frame from overshooting the point.
    const Vec2 reached = Lerp(start, target, std::min(elapsed / kGrowSeconds, 1.f));
    for (Line* line : object().GetAllInTree<Line>()) line->points = {start, reached};
    tip->object().SetWorldPosition(reached);
  }
  end();
}

Sequence ColorBallLineEffect::Fly() {
  object().Add<Trail>(Band(tint_, .7f, .05f), kTailSeconds);
  object().Add<Trail>(Band(kWhite, .3f, 0), kTailSeconds).SetAdditive(true);
  const Ref<Rig> tip = AddView(object(), "ray_tip", "appear");

  co_await NextFrame();
  // Ends when one more step would reach the point: with frames of .02 s, within .4 of it. The tip
  // is then set on the point itself.
  while (glm::distance(object().WorldPosition(), target) > kSparkSpeed * DeltaTime()) {
    object().SetWorldPosition(MoveTowards(object().WorldPosition(), target, kSparkSpeed * DeltaTime()));
    co_await NextFrame();
  }
  tip->object().SetWorldPosition(target);
  tip->Set(0, "vanish", false);
  object().Destroy(kLingerSeconds);
  end();
}

}  // namespace tilva
