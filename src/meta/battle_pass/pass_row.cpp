/*
 * Draws one level's row and the chest that ends the list. A row takes its look from the stored
 * progress when it is built; after that it changes only when told to, through Reset, ShowLight,
 * RefreshSlots or ToUnlock. ToUnlock merely sets timers, and OnUpdate then runs the wait, the
 * filling of the track and the final switch of badge and rewards.
 */
#include "meta/battle_pass/pass_row.h"

#include "engine/animation/animator.h"
#include "engine/time/game_time.h"
#include "foundation/kit/kit.h"
#include "foundation/sound/board_sounds.h"
#include "meta/battle_pass/pass_rules.h"

namespace tilva {
namespace {

namespace pass = tongxingzhengdata;

constexpr float kUnlockTime = 1;
constexpr float kBadgeSide = 132;

}  // namespace

UI_Pass_Item::UI_Pass_Item(int level) : index(level) {
  const kit::Box row(object());
  backLight = row.Picture("pass/light");
  const auto line = row.Picture("pass/track").At(0, -kPitch / 2);
  progress = line.Picture("pass/track_full");
  progress->SetFillFrom(Sprite::FillFrom::kTop);
  yellow = row.Icon("ui/round_orange", kBadgeSide);
  green = row.Icon("ui/round_green", kBadgeSide);
  row.Label(std::to_string(level), 58, 100).At(0, 6);
  freeobj = object().AddChild("free").At(-kSlotX, 0).Add<tongxingzhengfreeobj>(level);
  vipobj = object().AddChild("vip").At(kSlotX, 0).Add<tongxingzhengvipobj>(level);

  // The card stops at level 31, so `level < GetCard()` can never hold for the last row;
  // IsShownComplete covers it.
  const bool reached = level < pass::GetCard() || pass::IsShownComplete();
  ShowReached(reached);
  backLight->SetActive(level == pass::GetCard() && !reached);
}

// The slots read the stored claims, so the progress must be wiped before this is called. An
// unlocking under way is dropped.
void UI_Pass_Item::Reset() {
  can = false;
  ShowLight(1);
  ShowReached(false);
  RefreshSlots();
}

void UI_Pass_Item::ShowReached(bool reached) {
  progress->SetFill(reached ? 1 : 0);
  green->SetActive(reached);
  yellow->SetActive(!reached);
}

void UI_Pass_Item::ShowLight(int level) { backLight->SetActive(level == index); }

void UI_Pass_Item::RefreshSlots() {
  freeobj->Resetdata();
  vipobj->Resetdata();
}

void UI_Pass_Item::ToUnlock(float seconds) {
  can = true;
  wait = seconds;
  unlockTime = kUnlockTime;
}

void UI_Pass_Item::OnUpdate() {
  if (!can) return;
  // The frame that uses up the wait only ends it; the track starts to fill on the next.
  if (wait > 0) {
    wait -= DeltaTime();
    return;
  }
  unlockTime -= DeltaTime();
  progress->SetFill(progress->fill() + DeltaTime() / kUnlockTime);
  if (unlockTime > 0) return;
  can = false;
  // Sets the fill to exactly 1, whatever the frame times added up to, and only now lets the slots
  // show their Claim buttons.
  ShowReached(true);
  RefreshSlots();
}

UI_Pass_Boxy::UI_Pass_Boxy() {
  const kit::Box box(object());
  box.Rays(620).Named("shine").Hidden();
  const auto chest = box.Group("chest", {400, 400});
  chest.Picture("pass/chest_shut").Named("picture");
  chest.Icon("ui/lock", 130).At(0, -50).Named("lock");
  animator = object().Add<Animator>("pass/chest");
}

void UI_Pass_Boxy::UpdateState() {
  // Needs the card on level 31 and that level full of keys; the bar's fill is not asked.
  const bool open = pass::GetCard() == pass::kLastLevel && pass::IsComplete();
  animator->Play(open ? "UI_Pass_Boxy_Open" : "UI_Pass_Boxy_Lock");
  state = open ? State::unLock : State::onLock;
}

void UI_Pass_Boxy::Uolock() {
  animator->Play("UI_Pass_Boxy_Unlock");
  AudioManager::PlayAudio("madness_new_reward_land");
}

}  // namespace tilva
