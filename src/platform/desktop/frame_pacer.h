#pragma once

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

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
/// The slower the fastest thing on the screen, the fewer: none of them goes much further between two frames
/// drawn than the tank's fish go at the fastest pace. The game itself steps as often as ever.
class Resting {
 public:
  using Clock = FramePacer::Clock;

  /// What only drifts, as the water's light, sways and the tank's fish do, goes less than this far in a
  /// frame of the game, in the virtual screen; a panel that opens, a piece that falls or a page that scrolls
  /// goes further.
  static constexpr float kDrift = 8;
  static constexpr Clock::duration kCalmBeforeResting = std::chrono::seconds(1);
  /// The frames drawn a second at rest while the fastest motion of the last second or two, in a frame of
  /// the game, stays under `below`: the fish of the tank go up to 7, the water's sways and the kelp of a
  /// level up to 3, and the light of the water alone less than 2.
  struct Pace {
    float below;
    int frames_per_second;
  };
  static constexpr Pace kPaces[] = {{2, 15}, {3, 20}, {kDrift, 30}};
  /// The most frames drawn a second while the window is shown but another one has the keyboard: the player
  /// is looking elsewhere, whatever moves on the screen.
  static constexpr int kUnfocusedFramesPerSecond = 15;

  explicit Resting(Clock::time_point start) : calm_since_(start), measured_since_(start) {}

  /// The player touched the game: the next frame is drawn, and all of them for a while.
  /// Input that reaches a window without focus counts too: the player is back.
  void Touched(Clock::time_point now) {
    calm_since_ = now;
    cap_ = DrawCap();
    focused_ = true;
  }
  /// The window gained or lost the keyboard's focus.
  void SetFocused(bool focused) {
    // The frame after the focus comes back is drawn, however soon after the one drawn before.
    if (focused && !focused_) cap_ = DrawCap();
    focused_ = focused;
  }
  /// A frame was drawn in which the fastest thing on the screen went `motion` a frame.
  void Drawn(Clock::time_point now, float motion) {
    if (motion >= kDrift) calm_since_ = now;
    const int pace = PaceAtRest();
    if (now - measured_since_ >= std::chrono::seconds(1)) {
      measured_since_ = now;
      fastest_before_ = std::exchange(fastest_, 0.f);
    }
    fastest_ = std::max(fastest_, motion);
    // What has begun to go faster is drawn again in the next frame.
    if (PaceAtRest() > pace) cap_ = DrawCap();
  }

  /// Whether the game has been left alone with nothing racing on the screen.
  bool IsResting(Clock::time_point now) const { return now - calm_since_ >= kCalmBeforeResting; }

  /// Whether a frame made at `now` is to be drawn, given at most how many a second the game asks for (0 or
  /// less: all).
  bool TakeDraw(Clock::time_point now, int asked) {
    if (!focused_) asked = Fewest(asked, kUnfocusedFramesPerSecond);
    if (now - calm_since_ < kCalmBeforeResting) return cap_.TakeDraw(now, asked);
    return cap_.TakeDraw(now, Fewest(asked, PaceAtRest()));
  }

 private:
  /// The lower of two rates, of which one may be 0 or less: no cap.
  static int Fewest(int asked, int most) { return asked <= 0 || asked > most ? most : asked; }
  /// The frames drawn a second at rest.
  int PaceAtRest() const {
    const float fastest = std::max(fastest_, fastest_before_);
    for (const auto& [below, frames_per_second] : kPaces) {
      if (fastest < below) return frames_per_second;
    }
    return std::end(kPaces)[-1].frames_per_second;
  }

  Clock::time_point calm_since_;
  /// The fastest motion drawn since `measured_since_`, and in the second before.
  Clock::time_point measured_since_;
  float fastest_ = 0;
  float fastest_before_ = 0;
  bool focused_ = true;
  DrawCap cap_;
};

}  // namespace tilva
