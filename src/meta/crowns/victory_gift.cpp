/*
 * Shows the streak's gifts beside a bar and animates a change since the last showing. MyStart
 * compares the stored state with the current count, draws the bar one crown away from the new
 * count, and lets Rise or Fall move it the rest. The gifts and the number change when the bar has
 * stopped. The help button opens a panel that explains the steps.
 */
#include "meta/crowns/victory_gift.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "meta/crowns/crown_gifts.h"

namespace tilva {
namespace {

// The bar's fill by the number of crowns: at rest, and at the end of a rise.
constexpr float kRestingFills[] = {0, 0.36f, 0.665f, 1};
// Rise stops at the first step that reaches its target. From 0 to one crown that takes 18 steps of
// 0.02 and ends near 0.36, the resting fill.
constexpr float kRisenFills[] = {0, 0.35f, 0.68f, 1};

constexpr float kMoveDelay = 0.1f;
constexpr float kStepTime = 0.02f;
constexpr float kRiseStep = 0.02f;
constexpr float kFallStep = 0.04f;

constexpr Vec2 kBarSize{470, 58};
constexpr float kBarX = 40;

int Shown(int crowns) { return std::clamp(crowns, 0, kCrownGiftCount); }

// A count outside 0 to 3 gives 0 and never indexes the table. When a streak rises to 4, the bar
// already stands full and Rise leaves it there.
float TargetOf(const float (&fills)[4], int crowns) { return crowns == Shown(crowns) ? fills[crowns] : 0; }

}  // namespace

VictoryGift::VictoryGift() {
  const kit::Box box(object());
  box.Picture("ui/plate", box.object().Size() - 28.f).Faded(0.6f);
  box.Icon("icons/crown", 170).At(-255, 40).Turned(8);
  linetext = box.Label("", 56).At(-265, -78);
  Line = box.Picture("ui/bar_back", kBarSize).At(kBarX + 25, -80).Picture("ui/bar_orange", kBarSize - 12.f);
  // One view for each count from 0 to 3, hence the inclusive bound. Every view holds all three
  // gifts, with those not yet earned faded, so a change of count just switches views.
  for (int crowns = 0; crowns <= kCrownGiftCount; ++crowns) {
    const auto view = box.Group("gifts");
    iconlist[crowns] = view;
    for (int gift = 0; gift < kCrownGiftCount; ++gift) {
      // Puts each gift over the point that the bar reaches for it: x is about -59, 85 and 242.
      const auto place =
          view.Group("gift", {130, 130}).At(kBarX + (kRestingFills[gift + 1] - 0.57f) * kBarSize.x, 30);
      if (gift < crowns) place.Rays(190);
      place.Icon(kCrownGifts[gift], 130).Faded(gift < crowns ? 1 : 0.4f);
    }
  }
  box.PictureButton("help", "ui/help", {this, &VictoryGift::ClickHelp}, {84, 84})
      .At(anchor::kTopRight, -18, -18);
}

void VictoryGift::MyStart() {
  const int last = UserData::DB_QelCrownNumberState.Get();
  const int crowns = UserData::DB_QelCrownNumber.Get();
  if (last == crowns) return setdata(crowns);
  // Stored before the animation starts, so the same change is not played again at the next
  // MyStart.
  UserData::DB_QelCrownNumberState.Set(crowns);
  if (last < crowns) {
    // Only the last crown is animated, however large the change. A streak that drops from 3 to 0
    // is drawn at 1 and falls from there.
    setdata(crowns - 1);
    StartSequence(Rise());
    AudioManage::Play3DME("ui_win_crown");
  } else {
    setdata(crowns + 1);
    StartSequence(Fall());
  }
}

void VictoryGift::setdata(int crowns) {
  ShowCount(crowns);
  Line->SetFill(kRestingFills[Shown(crowns)]);
}

void VictoryGift::ShowCount(int crowns) {
  for (int view = 0; view <= kCrownGiftCount; ++view) iconlist[view]->SetActive(view == Shown(crowns));
  linetext->SetText(fmt::format("{}/{}", Shown(crowns), kCrownGiftCount));
}

Sequence VictoryGift::Rise() {
  co_await Seconds(kMoveDelay);
  const int crowns = UserData::DB_QelCrownNumber.Get();
  while (Line->fill() < TargetOf(kRisenFills, crowns)) {
    Line->SetFill(Line->fill() + kRiseStep);
    co_await Seconds(kStepTime);
  }
  ShowCount(crowns);
}

// Uses the resting fills and may pass its target by less than one step: from three crowns to two
// it goes from 1 to about 0.64, below 0.665.
Sequence VictoryGift::Fall() {
  co_await Seconds(kMoveDelay);
  const int crowns = UserData::DB_QelCrownNumber.Get();
  while (Line->fill() > TargetOf(kRestingFills, crowns)) {
    Line->SetFill(Line->fill() - kFallStep);
    co_await Seconds(kStepTime);
  }
  ShowCount(crowns);
}

void VictoryGift::ClickHelp() {
  AudioManage::Bt();
  MyUiManager::OpenUI<VictoryGiftPanel>();
}

void VictoryGiftPanel::BuildView() {
  const kit::Dialog dialog(*this, Text("Win streak"), {920, 1220});
  dialog.CloseButton();
  dialog.Paragraph(Text("Win levels in a row to start the next one with special pieces!"), {760, 150})
      .At(0, 420);
  for (int crowns = 1; crowns <= kCrownGiftCount; ++crowns) {
    // The rows stand at 243, 71 and -101, and each shows as many gifts as its crowns.
    const auto row = dialog.Row({780, 160}).At(0, 415 - 172.f * crowns);
    row.Icon("icons/crown", 120).At(-300, 6);
    row.Heading(std::to_string(crowns), 72).At(-200, 4);
    row.Icon("ui/arrow", 80).At(-100, 2);
    for (int gift = 0; gift < crowns; ++gift) row.Icon(kCrownGifts[gift], 125).At(30 + 135.f * gift, 4);
  }
  dialog.Paragraph(Text("Losing a level ends the streak."), {760, 130}).At(0, -275);
  dialog.Button("continue", Text("Continue"), {this, &VictoryGiftPanel::Close}).At(0, -460);
}

}  // namespace tilva
