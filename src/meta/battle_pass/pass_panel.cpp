/*
 * Shows the battle pass as a list of level rows with a progress bar, and animates from what the
 * player last saw to what is true now. The pass data keeps both the shown level, fill and card and
 * the real level and keys. `Resetdata` draws the shown state and starts two animations, the bar
 * filling level by level and the list scrolling to the new row, which `OnUpdate` advances. Shown
 * values are written back along the way, so a gain already played is not played again.
 */
#include "meta/battle_pass/pass_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/durations.h"
#include "foundation/text/text.h"
#include "meta/battle_pass/pass_purchase.h"
#include "meta/battle_pass/pass_row.h"
#include "meta/battle_pass/pass_rules.h"

namespace tilva {
namespace {

namespace pass = tongxingzhengdata;

constexpr float refreshTime = .3f;
/// Where in its window the list holds the current row.
constexpr float mid = -538;
constexpr float kScrollSpeed = 400;
constexpr float kScrollPause = 1;
/// The flick towards the chest as it opens.
constexpr Vec2 kChestFlick{0, 300};
constexpr int kDebugKeys = 5;

}  // namespace

void WriteSeasonClock(Label& text) {
  text.SetText(pass::UpdateTime() ? RoughCountdownText(pass::SecondsLeft()) : Text("End"));
}

void tongxingzhengPanel::OnCreate() {
  self = this;
  MoveHighlightToCard();
  pass::season_wiped.Connect(this, [this] {
    New();
    Close();
  });
}

void tongxingzhengPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  about->SetActive(false);
  playerName->SetNumber(UserData::DB_PassLevel.Get());
  if (pass::IsShownComplete()) doubleLine->object().SetActive(false);
  Resetdata();
  WriteSeasonClock(*timeText);
  boxy->UpdateState();
  UpdateBuyButton();
  // Its art and texts take more than a frame to make: the list comes first, then the banner, then the rest.
  RevealInTurn({scrollRect->object(), banner, overBanner});
}

void tongxingzhengPanel::Close() {
  // Rewards may have been taken while the panel was open, so the red dot's listeners are told to
  // check again.
  pass::red_dot_stale();
  MyUIBase::Close();
}

void tongxingzhengPanel::OnUpdate() {
  if (input().WentDown()) about->SetActive(false);
  t += DeltaTime();
  if (HasCome(refreshTime, t)) {
    t = 0;
    WriteSeasonClock(*timeText);
  }
  if (progressAni) AnimateBar();
  AnimateList();
  if (Configuration::debugmode && input().WentDown(KeyOf('P'))) debugadd1();
}

void tongxingzhengPanel::Resetdata() {
  imageline->SetFill(pass::GetProgress());
  taskcount->SetNumber(pass::GetProgressIndex());
  const int card = pass::GetCard();
  const bool at_end = card == pass::kLastLevel && pass::IsComplete();
  // The card's own row is left out, as `CanCardAnimation` may be about to unlock it: card 5
  // refreshes rows 1 to 4. Once the pass is complete, the last row is included.
  for (int level = 1; level <= (at_end ? card : card - 1); ++level) RowOf(level).RefreshSlots();
  // Early rows can give a negative position and late ones can pass the end, so the clamp keeps the
  // list within its window. It needs content at least as tall as the window.
  targetY = at_end ? EndPosition() : std::clamp(PositionOf(card), 0.f, EndPosition());
  SetListPosition(targetY);
  CanProgressAnimation();
  CanCardAnimation();
}

void tongxingzhengPanel::New() {
  for (const Ref<UI_Pass_Item>& row : items) row->Reset();
  boxy->UpdateState();
  progressAni = false;
  imageline->SetFill(0);
  // `Complete` switches this count off and `Show` hides the highlight of a finished pass, so a new
  // season has to bring both back.
  linecount->SetEnabled(true);
  SetMoveState(MoveState::kStill);
  doubleLine->object().SetActive(true);
  MoveHighlightToCard();
  UpdateBuyButton();
}

void tongxingzhengPanel::clickpay() {
  for (const Ref<UI_Pass_Item>& row : items) row->vipobj->Resetdata();
  UpdateBuyButton();
}

void tongxingzhengPanel::ClickBuy() {
  AudioManage::Bt();
  if (!pass::checkvip()) MyUiManager::OpenUI<PassBuyPanel>();
}

void tongxingzhengPanel::UpdateBuyButton() {
  buyButton->SetActive(!pass::checkvip());
  passButton->SetInteractable(!pass::checkvip());
}

void tongxingzhengPanel::About() {
  AudioManage::Bt();
  about->SetActive(true);
}

void tongxingzhengPanel::debugadd1() {
  pass::addmyCount(kDebugKeys);
  Resetdata();
}

void tongxingzhengPanel::CanProgressAnimation() {
  // A running fill is left alone; `EndBarAnimation` calls this again to start the next one.
  if (progressAni) return;
  if (pass::IsShownComplete()) return linecount->SetEnabled(false);
  const int level = pass::gettasknowindex();
  const int shown_level = pass::GetProgressIndex();
  linecount->SetText(fmt::format("{}/{}", pass::gettaskmyCount(), pass::gettaskCount(level)));
  // With shown level 3, real level 5 and 40% of its keys, the bar fills to the top for 3 and for
  // 4, then to .4 for 5. It stops there because the shown fill is no longer below the target.
  targetValue = shown_level < level ? 1 : pass::KeyShare();
  progressAni = shown_level < level || (shown_level == level && pass::GetProgress() < targetValue);
}

void tongxingzhengPanel::AnimateBar() {
  imageline->SetFill(imageline->fill() + DeltaTime());
  if (imageline->fill() >= targetValue) EndBarAnimation();
}

void tongxingzhengPanel::EndBarAnimation() {
  progressAni = false;
  const bool full = targetValue >= 1;
  // A full bar gives way to an empty one for the next level, except at the last level, where it
  // stays full and `Complete` follows.
  const bool goes_on = full && pass::GetProgressIndex() < pass::kLastLevel;
  if (goes_on) pass::SetProgressIndex(pass::GetProgressIndex() + 1);
  pass::SetProgress(goes_on ? 0 : targetValue);
  imageline->SetFill(pass::GetProgress());
  taskcount->SetNumber(pass::GetProgressIndex());
  full && !goes_on ? Complete() : CanProgressAnimation();
  AudioManager::PlayAudio("progress_bar_fill");
}

void tongxingzhengPanel::Complete() {
  linecount->SetEnabled(false);
  scrollRect->SetVelocity(kChestFlick);
  // The chest is unlocked from its locked state alone, so finishing again does not repeat it.
  if (boxy->state == UI_Pass_Boxy::State::onLock) boxy->Uolock();
}

UI_Pass_Item& tongxingzhengPanel::RowOf(int level) const { return *items.at(level - 1); }

float tongxingzhengPanel::PositionOf(int level) const {
  // The lower a row lies, the further the list moves: a row at y = -1000 gives -538 + 1000 = 462.
  return mid - RowOf(level).object().LocalPosition().y;
}

float tongxingzhengPanel::EndPosition() const {
  return scrollRect->content().Size().y - scrollRect->object().Size().y;
}

void tongxingzhengPanel::SetListPosition(float position) {
  // Otherwise leftover speed from a flick could carry the list away from the new position.
  scrollRect->StopMovement();
  scrollRect->content().At(0, position);
}

void tongxingzhengPanel::CanCardAnimation() {
  const int card = pass::GetCard();
  const int level = pass::gettasknowindex();
  if (card >= level && !pass::IsComplete()) return;

  const int last_filled = pass::IsComplete() ? level : level - 1;
  // Card 3 and level 5 unlock rows 3 and 4, passing 0 and 1. On a complete pass the row of the
  // level itself is unlocked too.
  for (int row = card; row <= last_filled; ++row) RowOf(row).ToUnlock(static_cast<float>(row - card));
  if (card < level) {
    targetY = PositionOf(level);
    SetMoveState(MoveState::kBefore);
    // Set after the loop above, which starts from the old card. `MoveHighlightToCard` reads the
    // new one when the scroll is over.
    pass::SetCard(level);
  }
  for (const Ref<UI_Pass_Item>& row : items) row->ShowLight(level);
  doubleLine->Play("UI_Pass_DoubleLine_Exit");
  if (doubleLine->object().IsActive()) AudioManager::PlayAudio("pass_step_up_line_close");
}

void tongxingzhengPanel::SetMoveState(MoveState state) {
  moveState = state;
  // The pause is counted down before and after the scroll, one second each. The mask stays active
  // until the list is still again.
  pause_left_ = kScrollPause;
  inputMask->SetActive(state != MoveState::kStill);
}

void tongxingzhengPanel::AnimateList() {
  if (moveState == MoveState::kStill) return;
  if (moveState == MoveState::kScrolling) return Scroll();
  pause_left_ -= DeltaTime();
  if (pause_left_ > 0) return;
  SetMoveState(moveState == MoveState::kBefore ? MoveState::kScrolling : MoveState::kStill);
}

void tongxingzhengPanel::Scroll() {
  const float next = scrollRect->content().AnchoredPosition().y + kScrollSpeed * DeltaTime();
  // A target 800 units away takes two seconds. One at or past the end is not scrolled to: the list
  // is set to the end at once.
  if (next < targetY && targetY < EndPosition()) return SetListPosition(next);

  SetListPosition(std::min(targetY, EndPosition()));
  SetMoveState(MoveState::kAfter);
  if (!doubleLine->object().IsActive()) return;
  AudioManager::PlayAudio("pass_step_up_line_open");
  MoveHighlightToCard();
}

void tongxingzhengPanel::MoveHighlightToCard() {
  doubleLine->object().SetLocalPosition(RowOf(pass::GetCard()).object().LocalPosition());
  doubleLine->Play("UI_Pass_DoubleLine");
}

}  // namespace tilva
