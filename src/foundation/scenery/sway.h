#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Swaying;

/// Swings its object about the pose that it had when this was added. It is purely seen.
///
/// A scene has dozens of them, each a sine of the game's clock: rather than each being called among the
/// updates, one component of the game swings every sway that runs, in the updates of each frame from the
/// first in which the sway would have had its own.
class Sway final : public Component {
 public:
  struct Motion {
    float period = 4;
    /// How far it swings to either side, in degrees and in length.
    float turn = 0;
    Vec2 shift{0, 0};
    /// The share of its alpha that comes and goes.
    float dim = 0;
    /// The share of a period by which it is behind.
    float lag = 0;
    /// It goes so little in a few frames, as soft light and distant weed do, that while the game is left
    /// alone it may take a new pose only now and then (`SlowPoseTime`).
    bool slow = false;
  };

  explicit Sway(const Motion& motion);

 private:
  friend class Swaying;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void Join();

  Motion motion_;
  Vec2 position_;
  float rotation_;
  float alpha_;
  double shown_time_ = -1;
  bool started_ = false;
  Ref<Swaying> swaying_;
};

}  // namespace tilva
