/*
 * Steps a clip's time forwards or backwards and collects the events and ends passed on the way.
 * Advance cuts a step at each end of the clip, and MoveTo gathers the events of one such piece.
 * The flag fresh_ tells MoveTo whether events exactly at the starting time still count.
 */
#include "engine/animation/playhead.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip.h"
#include "engine/time/game_time.h"

namespace tilva {

// A clip of no length must not loop, since each turn of Advance would use up no time and the loop
// would not finish.
Playhead::Playhead(const Clip& clip, bool loops, float start)
    : clip_(&clip),
      time_(std::clamp(start, 0.f, 1.f) * clip.length),
      loops_(loops && clip.length > 0),
      resting_(false) {}

std::vector<Playhead::Passed> Playhead::Advance(float seconds) {
  std::vector<Passed> passed;
  const bool backwards = seconds < 0;
  for (float left = std::abs(seconds); left > 0 && !resting_;) {
    const float end = backwards ? 0 : clip_->length;
    const float to_end = std::abs(end - time_);
    if (!HasCome(to_end, left)) {
      MoveTo(time_ + (backwards ? -left : left), backwards, passed);
      break;
    }
    MoveTo(end, backwards, passed);
    passed.emplace_back();
    left -= to_end;
    resting_ = !loops_;
    if (loops_) {
      // Forwards this goes to 0, backwards to the clip's length.
      time_ = clip_->length - end;
      fresh_ = true;
    }
  }
  return passed;
}

void Playhead::MoveTo(float time, bool backwards, std::vector<Passed>& passed) {
  const auto [early, late] = std::minmax(time_, time);
  const std::size_t first = passed.size();
  for (const Clip::Event& event : clip_->events) {
    if (event.time >= early && event.time <= late && (fresh_ || event.time != time_))
      passed.push_back({event.name});
  }
  if (backwards) std::reverse(passed.begin() + first, passed.end());
  time_ = time;
  fresh_ = false;
}

}  // namespace tilva
