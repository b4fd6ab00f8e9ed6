/*
 * Runs a chain of video rewards from two stored values: the index of the current step and the
 * moment its wait ends. BuildView lays out the rows once, and a coroutine started by Show then
 * redraws them ten times a second while a wait runs. Click asks for a step's video; Reward grants
 * the product, moves the index on, stores a new moment and closes the panel. The `click` flag, set
 * by Refresh, links these: it opens the button and ends the coroutine.
 */
#include "meta/free_rewards/free_reward_panel.h"

#include <fmt/core.h>

#include <cstdio>
#include <optional>

#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "foundation/text/durations.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr int kWaitSeconds = 180;
constexpr float kTickTime = 0.1f;
constexpr Vec2 kStepSize{840, 200};
constexpr Vec2 kButtonSize{290, 124};

std::string KeyOfStep(int step) { return FreeRewardPanel::kPlacement + std::to_string(step); }

// The order of the fields must stay the one that ReadMoment parses, since the moment is stored as
// this text.
std::string WriteMoment(int64_t local_seconds) {
  const auto time = CalendarTime::FromSecondsSince1970(local_seconds);
  return fmt::format("{:02}/{:02}/{} {:02}:{:02}:{:02}", time.month, time.day, time.year, time.hour,
                     time.minute, time.second);
}

// An empty text, fewer than six numbers or a month outside 1 to 12 gives no moment, which
// SecondsToWait turns into -1, no wait.
std::optional<int64_t> ReadMoment(const std::string& text) {
  CalendarTime time;
  const int fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day, &time.year,
                                 &time.hour, &time.minute, &time.second);
  if (fields != 6 || time.month < 1 || time.month > 12) return std::nullopt;
  return time.SecondsSince1970();
}

/// What the countdown shows. It is below 0 from two seconds after the stored moment.
long long SecondsToWait() {
  const auto unlock = ReadMoment(UserData::DB_QelFreeRewardTime.Get());
  // The division drops the fraction towards zero. With 1500 ms to go it gives 1 + 1 = 2; 1500 ms
  // past the moment it gives -1 + 1 = 0, which still counts as a wait; at 2000 ms past it gives
  // -1.
  return unlock ? (*unlock * 1000 - services().clock.LocalMilliseconds()) / 1000 + 1 : -1;
}

}  // namespace

void FreeRewardPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Free rewards"), {960, 1400});
  dialog.CloseButton();
  // Both notes take the same place, as Refresh shows just one of them at a time.
  timeObj_No = dialog.Paragraph(Text("Watch a video to take each gift!"), {820, 110}).At(0, 540).object();
  wait_note_ = dialog.Paragraph(Text("Your next gift is on its way."), {820, 110}).At(0, 540).object();

  for (int index = 0; index < std::ssize(steps_); ++index) {
    const auto card = dialog.Row(kStepSize).At(0, 370 - index * 216);
    card.Icon("ui/round_blue", 96).At(-350, 2).Label(std::to_string(index + 1), 52).At(0, 4);
    kit::ItemGrid(card.Group("gift", {400, 180}).At(-90, 4),
                  DataProductS::Instance().GetList(KeyOfStep(index)), 3, 116);

    const auto place = card.Group("place", kButtonSize).At(256, 0);
    const auto button = place.PictureButton(fmt::format("free{}", index), {},
                                            {this, [this, index] { Click(index); }}, kButtonSize);
    const auto free = button.Picture("ui/button_orange", kButtonSize);
    free.Icon("ui/video", 80).At(-80, 8);
    free.Styled(Text("Free"), kit::Outlined(54, Color::Hex(0xa8500a)), {150, 0}).At(42, 8);
    steps_[index] = {.card = card,
                     .bt = button.object(),
                     .freeText = free.object(),
                     .freeTimeText = button.Counter("icons/clock", "", 230).At(14, 0),
                     .taken = place.Icon("ui/tick", 130).object(),
                     .locked = place.Icon("ui/lock", 110).object()};
  }
}

void FreeRewardPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  // Without this, opening the panel again during a wait would leave two coroutines refreshing the
  // same rows.
  if (waiting_) waiting_->Stop();
  waiting_ = StartSequence(Wait());
}

Sequence FreeRewardPanel::Wait() {
  // Refresh runs before the first test, so `click` is up to date there, and with no wait the loop
  // ends without a pause.
  for (Refresh(SecondsToWait()); !click; Refresh(SecondsToWait())) co_await Seconds(kTickTime);
}

void FreeRewardPanel::Refresh(long long seconds) {
  click = seconds < 0;
  timeObj_No->SetActive(click);
  wait_note_->SetActive(!click);
  // Rows below the index are taken and those above it are locked. At index 5 no row is current and
  // all show the tick.
  const int current = UserData::DB_QelFreeRewardIndex.Get();
  for (int index = 0; const Step& step : steps_) {
    step.card->SetPicture(index == current ? "ui/row_picked" : "ui/row");
    step.bt->SetActive(index == current);
    step.taken->SetActive(index < current);
    step.locked->SetActive(index > current);
    step.freeText->SetActive(click);
    step.freeTimeText->object().parent()->SetActive(!click);
    step.freeTimeText->SetText(SecondsText(seconds));
    ++index;
  }
}

void FreeRewardPanel::Click(int step) {
  AudioManage::Bt();
  if (!click) return;
  AudioManage::PlayME("fizzpopperbutton");
  PayManager::ShowVideoAd(KeyOfStep(step));
}

void FreeRewardPanel::Reward(const std::string& key) {
  PayManager::Instance().ResultPay(key);
  // The index goes up by one whatever step `key` names, so this must run once for each video
  // watched. The new wait counts from here, not from the press.
  UserData::DB_QelFreeRewardIndex.Add(1);
  UserData::DB_QelFreeRewardTime.Set(WriteMoment(services().clock.LocalSeconds() + kWaitSeconds));
  MyUiManager::OpenUI<BuySuccessPanel>().SendItemForShopKey(key);
  Close();
}

}  // namespace tilva
