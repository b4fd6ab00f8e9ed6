#include "engine/draw/drawable.h"

#include "engine/core/game_static.h"
#include "engine/time/game_time.h"
#include "engine/time/tween.h"

namespace tilva {
namespace {

bool& drawing_frames = GameStatic(false);

struct SlowPoses {
  bool held = false;
  /// The frames are counted in blocks of `kFramesBetweenSlowPoses`; the pose is that of its block's start.
  std::int64_t block = -1;
  double time = 0;
};
SlowPoses& slow_poses = GameStatic<SlowPoses>();

}  // namespace

bool IsDrawing() { return drawing_frames; }

void SetDrawing(bool drawing) { drawing_frames = drawing; }

void SetSlowPosesHeld(bool held) {
  if (held != slow_poses.held) slow_poses = {.held = held};
}

bool AreSlowPosesHeld() { return slow_poses.held; }

double SlowPoseTime() {
  if (!slow_poses.held) return GameTime();
  // A new game counts its frames from 0 again.
  const std::int64_t block = FrameNumber() / kFramesBetweenSlowPoses;
  if (block != slow_poses.block) slow_poses = {.held = true, .block = block, .time = GameTime()};
  return slow_poses.time;
}

namespace tween {

Tween& Fade(Drawable& drawable, float alpha, float seconds) {
  return Value(
      drawable, alpha, seconds, [&drawable] { return drawable.color().a; },
      [&drawable](float value) { drawable.SetAlpha(value); });
}

}  // namespace tween
}  // namespace tilva
