#include "foundation/scenery/sway.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
    const Sway::Motion& motion = sway.motion_;
    const auto beat = std::ranges::find_if(
        beats_, [&](const Beat& it) { return it.period == motion.period && it.slow == motion.slow; });
    const auto index = static_cast<std::uint32_t>(beat - beats_.begin());
    if (beat == beats_.end()) beats_.push_back({.period = motion.period, .slow = motion.slow});
    slow_sways_ += motion.slow ? 1 : 0;
    sways_.push_back({.sway = &sway,
                      .object = &sway.object(),
                      .lag = motion.lag,
                      .beat = index,
                      .only_turns = motion.turn != 0 && motion.shift == Vec2{0, 0} && motion.dim == 0,
                      .slow = motion.slow});
  }

  void Remove(const Sway& sway) {
    slow_sways_ -= sway.motion_.slow ? 1 : 0;
    std::erase_if(sways_, [&](const Entry& entry) { return entry.sway == &sway; });
  }

 private:
  /// A period that sways share, and for each frame the share of it that has gone by.
  struct Beat {
    float period;
    bool slow;
    double share = 0;
  };

  /// What a frame reads of a sway, side by side with the others.
  struct Entry {
    Sway* sway;
    Object* object;
    /// As the phase takes it.
    double lag;
    std::uint32_t beat;
    /// Most do: the kelp and the weed.
    bool only_turns;
    bool slow;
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

    for (const Entry& entry : sways_) {
      Sway& sway = *entry.sway;
      if (entry.slow) {
        if (held && slow_time != sway.shown_time_) {
          // It goes all the way from its last pose at once, which is no motion to draw every frame for.
          if (Drawable* drawable = entry.object->Get<Drawable>()) drawable->Jumped();
        }
        sway.shown_time_ = slow_time;
      }
      const float phase = 2 * kPi * (beats_[entry.beat].share - entry.lag);
      const float swing = std::sin(phase);
      if (entry.only_turns) {
        entry.object->SetRotation(sway.rotation_ + sway.motion_.turn * swing);
      } else {
        SwingAll(sway, phase, swing);
      }
    }
  }

  /// Only what the motion swings is written; the rest keeps its pose, and only a dimming needs the cosine.
  /// Apart, so that the sine of those that only turn is not taken together with a cosine that they lack.
  [[gnu::noinline]] static void SwingAll(Sway& sway, float phase, float swing) {
    const Sway::Motion& motion = sway.motion_;
    Object& object = sway.object();
    if (motion.shift != Vec2{0, 0}) object.SetAnchoredPosition(sway.position_ + motion.shift * swing);
    if (motion.turn != 0) object.SetRotation(sway.rotation_ + motion.turn * swing);
    if (motion.dim != 0) object.SetAlpha(sway.alpha_ * (1 - motion.dim * (1 + std::cos(phase)) / 2));
  }

  std::vector<Beat> beats_;
  /// Each joins while it runs and leaves as it stops, so that every one listed here is alive and running.
  std::vector<Entry> sways_;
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
