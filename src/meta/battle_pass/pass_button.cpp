/*
 * Shows the battle pass on the home and plays newly won keys flying into it. The red dot and the
 * key bar are written on creation and again when the pass data signals a change, while the clock
 * is polled on a timer. `PlayKey` runs the animation as a coroutine, which reports the landing
 * through `end`; a caller that wants to know sets `end` beforehand.
 */
#include "meta/battle_pass/pass_button.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/time/game_time.h"
#include "foundation/kit/sparkles.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"
#include "home/pages/entry.h"
#include "meta/battle_pass/pass_panel.h"
#include "meta/battle_pass/pass_rules.h"

namespace tilva {
namespace {

namespace pass = tongxingzhengdata;

constexpr float refreshTime = .3f;
/// From the key's appearing until it reaches the button, and until it is gone.
constexpr float triggerTime = 1;
// Counted from the same start as `triggerTime`, so `PopKey` waits 2 - 1 = 1 second after the
// landing.
constexpr float hideKeyTime = 2;
/// The middle of the bar of keys: its foot stands just above the caption's top.
constexpr float kKeyBarY = -21;

}  // namespace

UI_Main_Pass_Button::UI_Main_Pass_Button() {
  const auto button =
      AddEntry(object(), "pass", "pass/ticket", Text("End"), {this, &UI_Main_Pass_Button::Click});
  timetext = button.label();
  // Between the icon and the caption, clear of both.
  const auto track = button.Picture("ui/bar_back", {290, 56}).At(0, kKeyBarY).Scaled(.42f).Named("key_bar");
  progress = track.Picture("ui/bar_orange", {278, 44});
  redDot = button.RedDot("!", 52).At(56, 60);
  animator = button.object().Add<Animator>("pass/button");
  particle = object().AddChild("sparkles").Add<Particles>(kit::kSparkles);

  const auto pop = kit::Box(object()).Group("keys").Hidden();
  pop->SetSorting(Layer::kFlight);
  pop.Icon("icons/key", 130).Named("key");
  keyCountText = pop.Label("", 72, 140).Named("count");
  // The key has an animator of its own, so its clip can go on while the button plays the landing.
  keyAni = pop->Add<Animator>("pass/button");
}

void UI_Main_Pass_Button::OnCreate() {
  self = this;
  pass::red_dot_stale.Connect(this, &UI_Main_Pass_Button::UpdateRedDot);
  pass::progress_stale.Connect(this, &UI_Main_Pass_Button::UpdatePorgress);
  UpdateRedDot();
  UpdatePorgress();
}

void UI_Main_Pass_Button::OnUpdate() {
  // The timer starts at 0, so the first update writes the clock at once and later writes are at
  // least .3 seconds apart.
  timer -= DeltaTime();
  if (timer > 0) return;
  timer = refreshTime;
  RefreshText();
}

void UI_Main_Pass_Button::OnDisable() {
  // No callback goes out while the object is being torn down.
  if (object().IsBeingDestroyed()) return;
  // The season may end under a key in flight, for which the home is waiting.
  keyAni->object().SetActive(false);
  End();
}

void UI_Main_Pass_Button::Click() {
  AudioManage::Bt();
  MyUiManager::OpenUI<tongxingzhengPanel>();
}

void UI_Main_Pass_Button::UpdateRedDot() { redDot->SetActive(pass::HasRewardWaiting()); }

void UI_Main_Pass_Button::UpdatePorgress() { progress->SetFill(pass::KeyShare()); }

void UI_Main_Pass_Button::RefreshText() {
  timetext->SetText(pass::IsHidden() ? Text("End") : RoughCountdownText(pass::SecondsLeft()));
}

void UI_Main_Pass_Button::PlayKey(int count) {
  keyCountText->SetText("+" + std::to_string(count));
  StartSequence(PopKey());
}

Sequence UI_Main_Pass_Button::PopKey() {
  keyAni->object().SetActive(true);
  keyAni->Play("UI_Pass_Key");
  co_await Seconds(triggerTime);
  animator->Play("UI_Pass_KeyToButton");
  particle->Play();
  AudioManager::PlayAudio("madness_new_reward_land");
  // Reported at the landing, a second before the key is hidden, so whoever waits need not sit
  // through the rest.
  End();
  co_await Seconds(hideKeyTime - triggerTime);
  keyAni->object().SetActive(false);
}

// `end` is emptied before it is called, so a callback runs once even if `OnDisable` follows the
// landing, and a new `end` set from inside the call is kept.
void UI_Main_Pass_Button::End() { std::exchange(end, {})(); }

}  // namespace tilva
