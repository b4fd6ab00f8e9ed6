/*
 * Moves an engine on frame by frame, with a clock that goes forward by one frame at each step.
 */
#include "tests/support/test_engine.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/time/game_time.h"

namespace tilva {

TestEngine::TestEngine(std::uint64_t seed) : seed_(seed) {
  // Errors left from before are dropped, so they do not count against this test.
  TakeErrors();
  Restart();
}

TestEngine::~TestEngine() {
  // The engine goes first, so that errors reported while it ends are still caught below.
  engine_.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void TestEngine::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    clock.AdvanceOneFrame();
    engine_->Step();
  }
}

void TestEngine::Run(float seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool TestEngine::RunUntil(const std::function<bool()>& done, float most_seconds) {
  const double end = UnscaledTime() + most_seconds;
  // A condition that already holds takes no frame, even with no time allowed.
  while (!done()) {
    if (UnscaledTime() >= end) return false;
    Step();
  }
  return true;
}

void TestEngine::Restart() {
  engine_.emplace(Services{store, clock, files, audio, http, images, typesetter, device}, seed_);
}

}  // namespace tilva
