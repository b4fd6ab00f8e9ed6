#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace tilva {

class Sprite;
class Tween;

/// A button that shrinks while it is pressed and runs its actions once it has sprung back. Only one takes a
/// press at a time. `SetInteractable(false)` disables it.
class ButtonAnimation final : public Button {
 public:
  enum class BtnType {
    STATIC,
    BREATHE,  ///< Pulses after each release, and at the event `ButtonScale`.
    ANIM,     ///< Pulses at that event only.
  };

  using Button::Button;

  BtnType btntype = BtnType::STATIC;
  /// Lights up with a pulse; may be absent.
  Ref<Sprite> glowImg;

  /// Whether a click has been taken and is still springing back, so that its actions are yet to run.
  static bool IsAnyAboutToAct() { return springing_back_.get() != nullptr; }

 private:
  void OnCreate() override;
  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override;
  void OnPointerLeave(const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;

  void Act();
  void Pulse();
  void AnswerButtonScale();

  /// The spring of the last click taken, until it ends.
  static inline Ref<Tween> springing_back_;

  /// The press was accepted, so its click may act.
  bool isCallBack = false;
  /// From an accepted press until it has sprung back.
  bool isPointDownCheck = false;
};

}  // namespace tilva
