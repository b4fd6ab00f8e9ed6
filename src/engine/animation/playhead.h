#pragma once

#include <string_view>
#include <vector>

namespace tilva {

struct Clip;

/// Where one clip has got to.
class Playhead {
 public:
  /// What a step went past: an event, or, with no name, the clip's end.
  struct Passed {
    std::string_view event;

    bool is_end() const { return event.empty(); }
  };

  Playhead() = default;
  /// `start` is a share of the clip's length.
  Playhead(const Clip& clip, bool loops, float start = 0);

  /// Or null.
  const Clip* clip() const { return clip_; }
  float time() const { return time_; }
  /// Whether it has no clip, or rests at the end of one.
  bool IsResting() const { return resting_; }
  /// Lets one that rests go on, as when its speed turns round.
  void Wake() { resting_ = clip_ == nullptr; }

  /// Moves on, or back, and tells all that it passed on the way, in order, however long the step.
  std::vector<Passed> Advance(float seconds);

 private:
  void MoveTo(float time, bool backwards, std::vector<Passed>& passed);

  const Clip* clip_ = nullptr;
  float time_ = 0;
  bool loops_ = false;
  bool resting_ = true;
  /// Events at `time_` itself are still to come.
  bool fresh_ = true;
};

}  // namespace tilva
