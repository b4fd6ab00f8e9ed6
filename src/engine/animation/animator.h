#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/playhead.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace tilva {

/// The state player: plays the clips of a set, by name, on its object and the objects under it. What one
/// state changed goes back to how it was when the next begins. Disabled, it holds still.
class Animator final : public Component {
 public:
  /// `set` names a file of content/animation/, as "pieces/colour".
  explicit Animator(std::string_view set);

  /// Plays `state` from `start`, a share of its length, even if it is playing. An unknown one changes
  /// nothing.
  void Play(std::string_view state, float start = 0);
  void Restart() { Play(state()); }
  /// Leaves the state, and puts back what it changed.
  void Stop();

  /// Below zero it plays backwards.
  void SetSpeed(float speed);
  float speed() const { return speed_; }

  /// These play the state that a `when` rule of the set gives, if any.
  void SetTrigger(std::string_view trigger);
  void SetInteger(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }

  /// Empty before the first.
  std::string_view state() const;

  /// Calls `action` whenever a clip passes the event `name`.
  void OnEvent(std::string_view name, Callback<> action);
  /// Raised with the state's name at its end, and on every loop.
  Signal<std::string_view> completed;

 private:
  struct Binding {
    const Track* track;
    Ref<Object> target;
    KeyValue before;
  };

  void OnCreate() override;
  void OnEnable() override { Pose(); }
  void OnAnimate() override;
  const ClipSet::Rule* RuleFor(std::string_view parameter, int value) const;
  void Bind();
  void Pose();

  const ClipSet& set_;
  Playhead playhead_;
  float speed_ = 1;
  bool bound_ = false;
  std::vector<Binding> bindings_;
  Signal<std::string_view> events_;
};

}  // namespace tilva
