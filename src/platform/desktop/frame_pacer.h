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

/// Spaces out the frames that are drawn when the game asks for fewer a second than it steps.
class DrawCap {
 public:
  using Clock = FramePacer::Clock;

  /// Whether a frame that is made at `now` is to be drawn, given at most `frames_per_second` (0 or less:
  /// every frame).
  bool TakeDraw(Clock::time_point now, int frames_per_second) {
    if (frames_per_second <= 0) return true;
    if (now < next_) return false;
    const Clock::duration gap = Clock::duration(std::chrono::seconds(1)) / frames_per_second;
    // Half a frame of slack, since draws fall on the frames; a late draw does not make the next one early.
    next_ = std::max(next_ + gap, now + gap - FramePacer::kFrame / 2);
    return true;
  }

 private:
  Clock::time_point next_{};
};

/// Chooses the frames that are drawn: all of them while the player plays or anything on the screen moves
/// fast, and fewer while the game is left alone with only slow motion, so that a still screen costs little.
/// The game itself steps as often as ever.
class Resting {
 public:
  using Clock = FramePacer::Clock;

  /// What only drifts, as the water's light, sways and the tank's fish do, goes less than this far in a
  /// frame of the game, in the virtual screen; a panel that opens, a piece that falls or a page that scrolls
  /// goes further.
  static constexpr float kDrift = 8;
  static constexpr Clock::duration kCalmBeforeResting = std::chrono::seconds(1);
  static constexpr int kRestingFramesPerSecond = 30;

  explicit Resting(Clock::time_point start) : calm_since_(start) {}

  /// The player touched the game: the next frame is drawn, and all of them for a while.
  void Touched(Clock::time_point now) {
    calm_since_ = now;
    cap_ = DrawCap();
  }
  /// A frame was drawn in which the fastest thing on the screen went `motion` a frame.
  void Drawn(Clock::time_point now, float motion) {
    if (motion >= kDrift) calm_since_ = now;
  }

  /// Whether a frame made at `now` is to be drawn, given at most how many a second the game asks for (0 or
  /// less: all).
  bool TakeDraw(Clock::time_point now, int asked) {
    const bool is_resting = now - calm_since_ >= kCalmBeforeResting;
    return cap_.TakeDraw(
        now, is_resting && (asked <= 0 || asked > kRestingFramesPerSecond) ? kRestingFramesPerSecond : asked);
  }

 private:
  Clock::time_point calm_since_;
  DrawCap cap_;
};

}  // namespace tilva
