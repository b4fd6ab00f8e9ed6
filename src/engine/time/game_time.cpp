/*
 * Keeps the game's clock in one shared `Time`, which `AdvanceGameTime` moves on by a frame and the
 * other functions read.
 */
#include "engine/time/game_time.h"

#include <algorithm>

#include "engine/core/game_static.h"

namespace tilva {
namespace {

constexpr float kFastestScale = 10;

struct Time {
  std::int64_t frame = 0;
  double seconds = 0;
  float delta = kFrameSeconds;
  float scale = 1;
};

Time& now = GameStatic<Time>();

}  // namespace

float DeltaTime() { return now.delta; }

double GameTime() { return now.seconds; }

// Worked out from the frame count instead of summed, so no rounding error builds up.
double UnscaledTime() { return static_cast<double>(now.frame) / kFramesPerSecond; }

std::int64_t FrameNumber() { return now.frame; }

float TimeScale() { return now.scale; }

void SetTimeScale(float scale) { now.scale = std::clamp(scale, 0.f, kFastestScale); }

void AdvanceGameTime() {
  ++now.frame;
  now.delta = kFrameSeconds * now.scale;
  // Divided in double, because adding the float `delta` would pile up its rounding error.
  now.seconds += static_cast<double>(now.scale) / kFramesPerSecond;
}

}  // namespace tilva
