/*
 * Builds the panel that sells lives and two plain notices that share one layout. The selling panel
 * holds no lives or times of its own: OnUpdate reads the count and the countdown anew, while the
 * coins are redrawn by ResetUI when the panel is shown or when coin_counters_refreshed fires. A
 * purchase goes through Heart::Refill, which works with or without the lives counter.
 */
#include "meta/lives/lives_panels.h"

#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "meta/lives/heart.h"
#include "meta/lives/life_clock.h"
#include "meta/store/coin_counters.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

constexpr int kRefillPrice = 900;

void BuildNotice(MyUIBase& panel, std::string_view title, std::string_view text) {
  const kit::Dialog dialog(panel, title, {880, 900});
  dialog.CloseButton();
  const auto window = dialog.Picture("panels/reef_window").At(0, 160);
  for (int i = 0; i < UserData::iLoveMaxAll; ++i) {
    const float x = kit::Spread(i, UserData::iLoveMaxAll, 128);
    // The row is an arch: a life at x = 128 sits about 12 lower than one at 0 and is turned by
    // about -7. The last value grows with i, so that the lives do not all pulse alike.
    window.Icon("icons/life", 150).At(x, 40 - x * x / 1400).Turned(-x / 18).Pulsing(1.08f, 0.6f + 0.07f * i);
  }
  dialog.Paragraph(text, {720, 190}).At(0, -110);
  dialog.Button("continue", Text("Continue"), {&panel, &MyUIBase::Close}).At(0, -310);
}

}  // namespace

void BuyLovePanelUI::BuildView() {
  const kit::Dialog dialog(*this, Text("More lives"), {880, 1010});
  dialog.CloseButton();
  coins_ = dialog.Counter("icons/coin").At(anchor::kTop, 20, 130);
  coin_counters_refreshed.Connect(this, &BuyLovePanelUI::ResetUI);
  const auto window = dialog.Picture("panels/reef_window").At(0, 215);
  const auto heart = window.Icon("icons/life", 270).Pulsing();
  heartCountText = heart.Styled("", kit::Outlined(120, Color::Hex(0x8c1026)), {}).At(0, 6);
  dialog.Heading(Text("Next life in"), 46).At(0, 5);
  timeText = dialog.Counter("icons/clock").At(10, -80);
  dialog.Heading(Text("Refill your lives now!")).At(0, -200);
  dialog.PriceButton("buy", kRefillPrice, {this, &BuyLovePanelUI::ClickBuyLive1}).At(0, -355);
  adsbtb = dialog.VideoButton("video", Text("Free"), {this, &BuyLovePanelUI::ClickBuyLive3})
               .At(anchor::kBottom, 0, -95);
}

void BuyLovePanelUI::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  adsbtb->SetActive(PayManager::PD_CanShowVideoAd("love"));
  ResetUI();
  // Fills in the lives and the time at once, so the panel does not open with empty labels.
  OnUpdate();
}

void BuyLovePanelUI::ResetUI() { coins_->SetNumber(UserData::DB_Coin.Get()); }

void BuyLovePanelUI::OnUpdate() {
  // In a level there is no counter to keep the clock.
  if (!Heart::heart) life_clock::CatchUp();
  heartCountText->SetNumber(UserData::GetUserLoveCount());
  timeText->SetText(life_clock::Countdown());
}

void BuyLovePanelUI::ClickBuyLive1() {
  AudioManage::Bt();
  // Lives that have filled up while the panel was open are not paid for.
  if (UserData::GetUserLoveCount() < UserData::iLoveMaxAll) {
    // A payment that fails refills nothing and leaves the panel open.
    if (!PayOrOpenCoinShop(kRefillPrice)) return;
    Heart::Refill();
  }
  Close();
}

void BuyLovePanelUI::ClickBuyLive3() {
  AudioManage::Bt();
  PayManager::ShowVideoAd("FreeLive");
  Close();
}

void AddFreeHeartPanel::BuildView() {
  BuildNotice(*this, Text("Lives"), Text("Your lives are full. Dive back in!"));
}

void GetLifePanel::BuildView() {
  // The half hour is fixed text, whereas the wait follows ResLoveTime, so the two have to be
  // changed together.
  BuildNotice(*this, Text("Lives"),
              Text("A level costs one life. Win it to get the life back, or wait half an hour."));
}

}  // namespace tilva
