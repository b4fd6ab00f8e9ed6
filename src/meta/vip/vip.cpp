/*
 * Shows the membership panel and hands out a member's daily boosters. Two kinds of stored marks
 * decide the view: one for the purchase, and one for each day on which boosters were taken.
 * BuildView makes the parts of all views beforehand, and checkpayok switches them by those marks:
 * on opening, after a claim, and when the countdown sees a new day.
 */
#include "meta/vip/vip.h"

#include <fmt/format.h>

#include "engine/draw/label.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/store/product_cards.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"
#include "foundation/util/ulti.h"
#include "home/pages/entry.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr char kVipKey[] = "tilvapayvipfish";
constexpr char kTodayKey[] = "tilvatodayvip";
constexpr int kSecondsADay = 24 * 3600;

// The day is part of the key, so yesterday's mark does not count today and nothing has to be reset
// at midnight.
std::string TodayKey() { return kTodayKey + Ulti::GetNowTime_Day(); }

std::string TimeToMidnight() {
  // At second 49170 of a day 37230 are left, which reads 10:20:30. At midnight itself the whole
  // day is left, 24:00:00.
  const int left = kSecondsADay - static_cast<int>(Ulti::GetCurrentSecond() % kSecondsADay);
  return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

/// What the membership gives at once, and the line that tells of its daily boosters.
Ref<Label> AddPerks(const kit::Box& layout, float y, int columns) {
  // The daily boosters are drawn large enough for their counts to be read.
  const auto well = layout.Well({760, 380}).At(0, y);
  kit::ItemGrid(well, DataProductS::Instance().GetList(vipPanel::kProduct), columns, 130).At(0, 60);
  const auto daily = well.Group("daily", {700, 110}).At(0, -120);
  kit::ItemGrid(daily, DataProductS::Instance().GetList(vipPanel::kDailyProduct), 3, 104).At(-120, 0);
  return daily.Heading("", 48, 260).At(220, 0);
}

}  // namespace

bool IsVip() { return services().store.GetInt(kVipKey) == 1; }

bool HasTakenTodaysVipBoosters() { return services().store.GetInt(TodayKey()) == 1; }

vipbtn& vipbtn::Build(Object& place) {
  auto& button = place.Add<vipbtn>();
  AddEntry(place, "vip", "icons/crown", Text("VIP"), {&button, &vipbtn::clickopenvip});
  return button;
}

void vipbtn::clickopenvip() {
  AudioManage::Bt();
  MyUiManager::OpenUI<vipPanel>();
}

void vipPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("VIP"), {900, 1240});
  dialog.CloseButton();
  dialog.Rays(460).At(0, 420);
  dialog.Icon("icons/crown", 220).At(0, 420);

  // Both layouts are built here, and Show picks one of them by vipapple.
  const auto apple = dialog.Group("appleobj");
  jia3[0] = AddPerks(apple, 100, 3);
  appleobj = apple.object();
  const auto other = dialog.Group("meObj");
  jia3[1] = AddPerks(other, 130, 3);
  hideappstore.push_back(other.Paragraph(Text("One payment, for good."), {700, 70}, 40).At(0, -80).object());
  meObj = other.object();

  const auto owned = dialog.Group("payokobj");
  owned.Heading(Text("You are a VIP!"), 56, 700).At(0, -210);
  // The claim button and the countdown share one place; checkpayok shows one or the other.
  lingqubtn = owned.Button("claim", Text("Claim"), {this, &vipPanel::clicklingqu}).At(0, -400).object();
  timetext = owned.Heading("", 56, 400).At(0, -400);
  payokobj = owned.object();
  const auto not_owned = dialog.Group("nopayokobj");
  kit::StoreButton(not_owned, "buy", kProduct, {this, &vipPanel::clickpay}).At(0, -400);
  nopayokobj = not_owned.object();
}

void vipPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  appleobj->SetActive(false);
  meObj->SetActive(false);
  const std::string per_day = Text("3/day");
  for (const Ref<Label>& label : jia3) {
    // An empty text would leave a lone plus sign.
    if (!per_day.empty()) label->SetText("+" + per_day);
  }
  (tlivamatchAPI::vipapple ? appleobj : meObj)->SetActive(true);
  checkpayok();
}

// The panel itself is not changed here; the member's view waits until checkpayok finds the
// purchase stored.
void vipPanel::clickpay() { PayManager::Pay(kProduct, false); }

void vipPanel::checkpayok() {
  if (!tlivamatchAPI::vipapple) {
    for (const Ref<Object>& view : hideappstore) view->SetActive(false);
  }
  const bool owned = IsVip();
  payokobj->SetActive(owned);
  nopayokobj->SetActive(!owned);
  if (!owned) return;
  const bool taken = HasTakenTodaysVipBoosters();
  lingqubtn->SetActive(!taken);
  timetext->object().SetActive(taken);
  // Each opening comes through here, so a countdown that still runs is kept instead of a second
  // being started beside it.
  if (taken && !countdown_) countdown_ = StartSequence(Countdown());
}

// The boosters and the day's mark are stored in one frame, so a quit between them loses nothing.
void vipPanel::clicklingqu() {
  AudioManage::Bt();
  // Asked again at the tap, since the button shows the state as the last checkpayok found it.
  if (!IsVip() || HasTakenTodaysVipBoosters()) return;
  PayManager::SendProductList(kDailyProduct);
  services().store.SetInt(TodayKey(), 1);
  checkpayok();
}

Sequence vipPanel::Countdown() {
  for (;;) {
    // Written before the wait, so that the first second is not blank.
    timetext->SetText(TimeToMidnight());
    co_await Seconds(1);
    // A new day gives new boosters.
    if (!HasTakenTodaysVipBoosters()) {
      // Cleared so that the next claim can start a countdown.
      countdown_ = nullptr;
      checkpayok();
      co_return;
    }
  }
}

}  // namespace tilva
