/*
 * Runs one booster button, whose look follows the stock, the pick and any timed booster. The
 * constructor builds every part once, and `SetLook` then switches them. `Init` works out the look
 * from stock and lock, lets a running timer override it, and is called again when the countdown or
 * the bursting of the lock needs a fresh look. A tap on a stocked button only flips the pick; the
 * play panel reads it and takes the booster from the stock on departure.
 */
#include "meta/level_entry/booster_button.h"

#include "foundation/kit/kit.h"
#include "foundation/kit/sparkles.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/reward_pictures.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/util/clock_text.h"

namespace tilva {
namespace {

// Indexed by the value of `PlayPropsSkillType`, so the order has to match the enum, and a further
// type needs a name here or the lookup runs past the end.
constexpr std::string_view kButtonNames[] = {"bomb", "rocket", "colour_ball"};
/// The timed booster of the first kind; the others follow in the order of `PlayPropsSkillType`.
constexpr int kFirstTimedSlot = static_cast<int>(RewardType::TimeSkill10);
/// With fewer seconds left, a timed booster counts as over.
constexpr int kLeastTimeLeft = 2;

constexpr float kLockSwell = 1.5f;
constexpr float kLockSwellTime = 0.8f;
constexpr float kLockShrinkTime = 0.3f;

}  // namespace

PlayPropsItem::PlayPropsItem(PlayPropsSkillType type) : playPropsSkillType(type) {
  const auto button =
      kit::Box(object()).PictureButton(kButtonNames[static_cast<int>(type)], "ui/button_blue",
                                       {this, &PlayPropsItem::OnPointerClick}, object().Size());
  button_ = button;
  image = button.Icon(MyImages::GetRewardPropsSkillSprite(type), 140).At(0, 8);
  lockObj = button.Icon("ui/lock", 116).At(0, 8);
  addObj = button.Icon("ui/plus", 80).At(78, -66);
  useObj = button.Icon("ui/tick", 92).At(78, -60);
  const auto count = button.RedDot("", 72).At(78, -64);
  numObj = count;
  numText = count;
  const auto plate = button.Picture("ui/counter", {200, 60}).At(0, -84);
  timeObj = plate;
  TimeText = plate.Label("", 38);
  par = button.Group("sparkles")->Add<Particles>(kit::kSparkles);
}

// Asking also stores the unlock once the pass level is high enough. Code that wants to know
// whether the unlock is new has to read the flag before it calls this or `Init`.
bool PlayPropsItem::UnlockIfDue() {
  if (UserData::DB_PassLevel.Get() >= UserData::GetPlayPropsOpenLevel()) {
    UserData::DB_PlayPropsSkill_OpenState.Set(true);
  }
  return UserData::DB_PlayPropsSkill_OpenState.Get();
}

void PlayPropsItem::Init(bool refresh) {
  const int stock = UserData::DB_PlayPropsSkill(playPropsSkillType);
  // Stock outranks the lock: a booster owned before the unlock level is shown as stocked and can
  // be picked.
  const bool locked = !UnlockIfDue() && stock == 0;
  if (refresh || locked) useIng = false;
  numText->SetNumber(stock);
  if (stock > 0) {
    SetLook(useIng ? Look::kPicked : Look::kStocked);
  } else {
    SetLook(locked ? Look::kLocked : Look::kEmpty);
  }
  // Has to come last, since a running timed booster replaces the look chosen above.
  InitTimeSkill();
}

bool PlayPropsItem::CanBePicked() const {
  return !timeState && UserData::DB_PlayPropsSkill(playPropsSkillType) > 0;
}

// Each of the five looks switches on exactly one of the lock, plus, count, tick and timer, so no
// mark of the previous look is left behind.
void PlayPropsItem::SetLook(Look look) {
  const bool is_on = look == Look::kPicked || look == Look::kTimed;
  const bool locked = look == Look::kLocked;
  button_->Get<Sprite>()->SetPicture(locked  ? "ui/button_grey"
                                     : is_on ? "ui/button_green"
                                             : "ui/button_blue");
  lockObj->SetActive(locked);
  image->SetActive(!locked);
  addObj->SetActive(look == Look::kEmpty);
  numObj->SetActive(look == Look::kStocked);
  useObj->SetActive(look == Look::kPicked);
  timeObj->SetActive(look == Look::kTimed);
}

void PlayPropsItem::InitTimeSkill() {
  // An older countdown would otherwise go on writing to the same label next to the new one.
  if (countdown_) countdown_->Stop();
  const int seconds = UserData::GetSkillTime(kFirstTimedSlot + static_cast<int>(playPropsSkillType));
  // With 2 seconds left the button still counts down; with 1 it keeps the look that `Init` gave
  // it.
  timeState = seconds >= kLeastTimeLeft;
  if (!timeState) return;
  SetLook(Look::kTimed);
  countdown_ = StartSequence(CountDown(seconds));
}

// The time left is read once and then counted here, one step a second: from 2 it shows 2, then 1,
// and then calls `Init`, which reads the stored time afresh.
Sequence PlayPropsItem::CountDown(int seconds) {
  for (; seconds > 0; --seconds) {
    TimeText->SetText(CountdownText(seconds));
    co_await Seconds(1);
  }
  // Over, the button shows its stock again rather than nothing.
  Init(false);
}

void PlayPropsItem::OnPointerClick() {
  AudioManage::Bt();
  // The lock object itself serves as the test, so taps are also ignored while the lock is
  // bursting.
  if (timeState || lockObj->IsActive()) return;
  if (UserData::DB_PlayPropsSkill(playPropsSkillType) == 0) {
    MyUiManager::OpenUI(panel::kBoosterShop, {static_cast<int>(Ulti::PropsToRewardType(playPropsSkillType))});
    return;
  }
  useIng = !useIng;
  SetLook(useIng ? Look::kPicked : Look::kStocked);
}

void PlayPropsItem::UnLock() {
  AudioManage::PlayME("prop_hammer");
  useIng = false;
  SetLook(Look::kLocked);
  StartSequence(BurstLock());
}

Sequence PlayPropsItem::BurstLock() {
  tween::Scale(*lockObj, kLockSwell, kLockSwellTime);
  co_await Seconds(kLockSwellTime);
  par->Play();
  // `UnlockBoosters` has stored the unlock and the free booster by now, so this gives the button
  // its open look and hides the lock.
  Init(true);
  // Switched on again so that the lock can be seen shrinking over the new look.
  tween::Scale(lockObj->SetActive(true), 0, kLockShrinkTime);
  co_await Seconds(kLockShrinkTime);
  lockObj->SetActive(false);
}

}  // namespace tilva
