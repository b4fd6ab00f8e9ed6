/*
 * Animates a button through press, release and click, and holds its actions back until it has
 * sprung back. `OnPress` accepts a press only while the game-wide `isButtonDown` is free, and
 * `isCallBack` carries that acceptance to `OnClick`, whose tween calls `Act` at its end. A click
 * or a pointer that leaves frees the game-wide flag, whereas the button's own `isPointDownCheck`
 * lasts until the release tween ends.
 */
#include "foundation/widgets/button_animation.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "engine/ui/ui_queries.h"
#include "foundation/boot/game_entry.h"
#include "foundation/widgets/global_event.h"

namespace tilva {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressTime = 0.1f;
constexpr float UpBtnTime = 0.1f;

// The two halves of a pulse.
constexpr float scaleTime1 = 0.5f;
constexpr float scaleTime2 = 0.7f;
constexpr float kSwollenScale = 1.04f;
constexpr float kSunkenScale = 0.97f;

}  // namespace

void ButtonAnimation::OnCreate() {
  GlobalEvent::AddEvent(GameEventEnum::ButtonScale, {this, &ButtonAnimation::AnswerButtonScale});
}

void ButtonAnimation::OnPress(const PointerEvent&) {
  // A new press during the spring back changes nothing, neither the flags nor the running tweens.
  if (IsInteractable() && isPointDownCheck) return;
  bool& any_is_down = GameEntry::Instance().isButtonDown;
  isCallBack = IsInteractable() && !any_is_down;
  if (!isCallBack) return;
  any_is_down = isPointDownCheck = true;
  // Ends a pulse still under way, which would otherwise work against the shrinking.
  tween::Kill(object());
  tween::Scale(object(), kPressedScale, kPressTime);
}

void ButtonAnimation::OnRelease(const PointerEvent&) {
  if (!IsInteractable()) {
    isCallBack = false;
    return;
  }
  // The end of this turn, 0.1 seconds after the release, is what lets the button take its next
  // press.
  tween::Rotate(object(), 0, UpBtnTime).OnComplete({this, [this] { isPointDownCheck = false; }});
  Tween& spring = tween::Scale(object(), 1, UpBtnTime);
  if (btntype == BtnType::BREATHE) spring.OnComplete({this, &ButtonAnimation::Pulse});
}

void ButtonAnimation::OnPointerLeave(const PointerEvent&) {
  if (IsInteractable()) {
    GameEntry::Instance().isButtonDown = false;
  } else {
    isCallBack = false;
  }
}

void ButtonAnimation::OnClick(const PointerEvent&) {
  // Reads and clears the flag in one step, even for a button disabled meanwhile, so one press
  // leads to one action at most.
  const bool accepted = std::exchange(isCallBack, false);
  if (!IsInteractable()) return;
  // The tween is kept in the static reference, which is how `IsAnyAboutToAct` knows that actions
  // are still due.
  if (accepted)
    springing_back_ = tween::Scale(object(), 1, UpBtnTime).OnComplete({this, &ButtonAnimation::Act});
  GameEntry::Instance().isButtonDown = false;
}

void ButtonAnimation::Act() {
  // While it sprang back, another button or the Back key may have begun to close its panel.
  if (IsRunning() && HearsInput(object())) Click();
}

// Glow and scale keep the same time: 0.5 seconds up, then 0.7 down. Each second tween is delayed
// by the length of the first, so a pulse takes 1.2 seconds.
void ButtonAnimation::Pulse() {
  if (glowImg) {
    tween::Fade(*glowImg, 1, scaleTime1).WithEase(Ease::kInSine);
    tween::Fade(*glowImg, 0, scaleTime2).WithDelay(scaleTime1);
  }
  // A button that is held down keeps its pressed size; only its glow pulses.
  if (isPointDownCheck) return;
  tween::Scale(object(), kSwollenScale, scaleTime1).WithEase(Ease::kInSine);
  tween::Scale(object(), kSunkenScale, scaleTime2).WithDelay(scaleTime1);
}

void ButtonAnimation::AnswerButtonScale() {
  if (btntype == BtnType::STATIC) return;
  if (glowImg) glowImg->object().SetActive(true);
  // A disabled button has its glow object switched on but does not pulse.
  if (IsInteractable()) Pulse();
}

}  // namespace tilva
