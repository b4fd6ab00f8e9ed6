#pragma once

#include "engine/time/game_time.h"
#include "engine/time/sequence.h"

namespace tilva::legacy {

/// The waits of a step that repeats, kept to its pace: the n-th step is due n periods after the pace began,
/// so that what one wait overshoots to reach a frame comes off the next. A step shorter than a frame then
/// comes several to a frame. `co_await pace.Next()` waits only when that step's time is still to come.
class SteadyPace {
 public:
  struct Step {
    double due;

    bool await_ready() const { return HasCome(due, GameTime()); }
    void await_suspend(Sequence::Handle waiting) const {
      Seconds(static_cast<float>(due - GameTime())).await_suspend(waiting);
    }
    void await_resume() const {}
  };

  explicit SteadyPace(float period = 0) : period_(period), last_(GameTime()) {}

  Step Next() { return Next(period_); }
  /// A step of its own length, for a pace whose steps differ.
  Step Next(float period) {
    last_ += period;
    return {last_};
  }

 private:
  double period_;
  double last_;
};

}  // namespace tilva::legacy
