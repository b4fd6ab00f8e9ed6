#pragma once

#include <algorithm>
#include <chrono>

#include "engine/time/game_time.h"

namespace tilva {

/// Keeps the game's fixed frames in step with real time.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration kFrame = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  /// A machine that falls further behind than this slows the game down; catching up would only stall it more.
  static constexpr int kMostFramesAtOnce = 5;

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  Clock::time_point next_frame_due() const { return due_; }

  /// How many frames to run now.
  int TakeFramesDue(Clock::time_point now) {
    if (now < due_) return 0;
    const std::int64_t frames = (now - due_) / kFrame + 1;
    due_ += frames * kFrame;
    return static_cast<int>(std::min<std::int64_t>(frames, kMostFramesAtOnce));
  }

 private:
  Clock::time_point due_;
};

}  // namespace tilva
