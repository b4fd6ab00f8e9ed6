#include "foundation/scenery/sway.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/drawable.h"
#include "engine/time/game_time.h"

namespace tilva {

/// Swings all the sways that run, in the order in which they joined. It sits on the world's root, so that it
/// lasts as long as the game and a sway kept across scenes goes on swinging.
class Swaying final : public Component {
 public:
  void Add(Sway& sway) {
    const auto beat = std::ranges::find_if(beats_, [&](const Beat& it) {
      return it.period == sway.motion_.period && it.slow == sway.motion_.slow;
    });
    sway.beat_ = static_cast<std::size_t>(beat - beats_.begin());
    if (beat == beats_.end()) beats_.push_back({.period = sway.motion_.period, .slow = sway.motion_.slow});
    slow_sways_ += sway.motion_.slow ? 1 : 0;
    sways_.push_back(&sway);
  }

  void Remove(const Sway& sway) {
    slow_sways_ -= sway.motion_.slow ? 1 : 0;
    std::erase(sways_, &sway);
  }

 private:
  /// A period that sways share, and for each frame the share of it that has gone by.
  struct Beat {
    float period;
    bool slow;
    double share = 0;
  };

  void OnUpdate() override {
    if (!IsDrawing() || sways_.empty()) return;
    const double live_time = GameTime();
    // Asked only in a frame with a slow sway, as each slow one asked for itself: the first to ask in a round
    // of slow poses fixes its time.
    const bool any_slow = slow_sways_ > 0;
    const double slow_time = any_slow ? SlowPoseTime() : live_time;
    const bool held = any_slow && AreSlowPosesHeld();
    // The share of the period gone by, without a remainder's division: it cost a level a tenth of its frames.
    for (Beat& beat : beats_) {
      const double periods = (beat.slow ? slow_time : live_time) / beat.period;
      beat.share = periods - std::floor(periods);
    }

    for (Sway* sway : sways_) {
      const Sway::Motion& motion = sway->motion_;
      Object& object = sway->object();
      const double time = motion.slow ? slow_time : live_time;
      if (motion.slow && held && time != sway->shown_time_) {
        // It goes all the way from its last pose at once, which is no motion to draw every frame for.
        if (Drawable* drawable = object.Get<Drawable>()) drawable->Jumped();
      }
      sway->shown_time_ = time;
      const float phase = 2 * kPi * (beats_[sway->beat_].share - motion.lag);
      // Only what the motion swings is written; the rest keeps its pose, and only a dimming needs the cosine.
      if (motion.dim == 0) {
        Swing(*sway, std::sin(phase));
      } else {
        const float swing = std::sin(phase);
        Swing(*sway, swing);
        object.SetAlpha(sway->alpha_ * (1 - motion.dim * (1 + std::cos(phase)) / 2));
      }
    }
  }

  static void Swing(Sway& sway, float swing) {
    const Sway::Motion& motion = sway.motion_;
    if (motion.shift != Vec2{0, 0}) sway.object().SetAnchoredPosition(sway.position_ + motion.shift * swing);
    if (motion.turn != 0) sway.object().SetRotation(sway.rotation_ + motion.turn * swing);
  }

  std::vector<Beat> beats_;
  /// Each joins while it runs and leaves as it stops, so that every one listed here is alive and running.
  std::vector<Sway*> sways_;
  int slow_sways_ = 0;
};

namespace {

Ref<Swaying> swaying;

}  // namespace

Sway::Sway(const Motion& motion)
    : motion_(motion),
      position_(object().AnchoredPosition()),
      rotation_(object().rotation()),
      alpha_(object().alpha()) {
  SetUpdating(false);
}

void Sway::OnStart() {
  started_ = true;
  Join();
}

void Sway::OnEnable() {
  // The first time, it joins as it starts, which is when it would have had its first update.
  if (started_) Join();
}

void Sway::OnDisable() {
  if (Swaying* driver = swaying_.get()) driver->Remove(*this);
  swaying_ = nullptr;
}

void Sway::Join() {
  if (!swaying) swaying = WorldRoot().Add<Swaying>();
  swaying_ = swaying;
  swaying->Add(*this);
}

}  // namespace tilva
