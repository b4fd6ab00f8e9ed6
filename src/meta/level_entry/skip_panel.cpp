/*
 * Offers to pass the current level for coins or a video while the day's allowance lasts. Show and
 * the level_skipped signal both lead to astart, which reads the stored level and allowance again,
 * so an open panel follows a skip as soon as it is reported. The click handlers check the stored
 * values themselves and then hand the skip to tlivamatchAPI.
 */
#include "meta/level_entry/skip_panel.h"

#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/kit/dialog.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "meta/store/coin_counters.h"

namespace tilva {
namespace {

constexpr int kSkipPrice = 1000;
// The fallback of 1 is what a day without a stored value starts with.
constexpr UserData::Value<int> kSkipsLeft{.key = "tilvalevelcount", .fallback = 1, .daily = true};

}  // namespace

void SkipGKPanel::BuildView() {
  constexpr Vec2 kButtonSize{370, 150};
  const kit::Dialog dialog(*this, Text("Skip level"), {880, 900});
  dialog.CloseButton();
  const auto window = dialog.Picture("panels/reef_window").At(0, 160);
  window.Icon("panels/signpost", 260).At(100, 0);
  window.Icon("panels/crab_friend", 190).At(-130, -50).Pulsing();
  Level = dialog.Heading("").At(0, -65);
  DayCount = dialog.Heading("", 44).At(0, -145);
  coin_button_ = dialog.PriceButton("buy", kSkipPrice, {this, &SkipGKPanel::clickJinbiupdate}, kButtonSize)
                     .At(-190, -305);
  video_button_ = dialog.VideoButton("video", Text("Free"), {this, &SkipGKPanel::clickadsupdate}, kButtonSize)
                      .At(190, -305);
}

void SkipGKPanel::OnCreate() { tlivamatchAPI::level_skipped.Connect(this, &SkipGKPanel::astart); }

void SkipGKPanel::Show(const PanelArgs& args) {
  MyUIBase::Show(args);
  aaa = this;
  astart();
}

void SkipGKPanel::astart() {
  Level->SetText(Text("Current Level:*", UserData::DB_PassLevel.Get()));
  DayCount->SetText(Text("Daily Level Boosts:*", kSkipsLeft.Get()));
  const bool can_skip = kSkipsLeft.Get() > 0;
  kit::SetTone(*coin_button_, can_skip ? kit::Tone::kGreen : kit::Tone::kGrey);
  kit::SetTone(*video_button_, can_skip ? kit::Tone::kOrange : kit::Tone::kGrey);
}

void SkipGKPanel::clickJinbiupdate() {
  AudioManage::Bt();
  // The button's tone shows the allowance only, so the coins have to be checked here: with one
  // skip left and 999 coins the button is green, yet the click ends without taking anything.
  if (kSkipsLeft.Get() <= 0 || UserData::DB_Coin.Get() < kSkipPrice) return;
  UserData::DB_Coin.Add(-kSkipPrice);
  UserData::Store().KeepCopyAfterCommit();
  RefreshCoinCounters();
  tlivamatchAPI::update1("fishcoin");
}

void SkipGKPanel::clickadsupdate() {
  AudioManage::Bt();
  if (kSkipsLeft.Get() > 0) tlivamatchAPI::ShowVideoAd("tilvaadsSkiplevel");
}

}  // namespace tilva
