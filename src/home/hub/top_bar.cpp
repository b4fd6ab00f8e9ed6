/*
 * Shows lives, coins and fish stars along the top of the screen, and gives back lives as time
 * passes. Two loops take turns by the second, one for counted lives and one for endless lives, and
 * each starts the other before it ends. In the counted loop CalcTime turns the stored time of the
 * next life into a count and a wait, which the Load methods then display. Changes made elsewhere
 * arrive through signals, and a change of lives restarts the loops.
 */
#include "home/hub/top_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "foundation/kit/kit.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/clock_text.h"
#include "foundation/util/ulti.h"
#include "home/counters/counter_view.h"
#include "home/fish_shop/fish_coin_shop.h"
#include "home/hub/hub.h"
#include "home/hub/hub_units.h"

namespace tilva {
namespace {

using UserData::iLoveMaxAll;
using UserData::ResLoveTime;

constexpr float kCounterPitch = 235;
constexpr float kBarY = -52;

constexpr Key kTakeLifeKey = KeyOf('N');
constexpr Key kGiveLifeKey = KeyOf('M');

}  // namespace

TopUIPanel& TopUIPanel::Build(Object& object) {
  auto& bar = object.Add<TopUIPanel>();
  const kit::Box box(object);
  bar.ui = box.Group("ui").object();
  const kit::Box ui(*bar.ui);
  const auto place = [&](std::string_view name, float x) -> Object& {
    return ui.Group(name, kCounterSize).At(anchor::kTop, x, kBarY).Scaled(kPixel).object();
  };

  const auto lives = kit::Box(place("Love", -kCounterPitch))
                         .PictureButton("lives", {}, {&bar, &TopUIPanel::ClickAddLove}, kCounterSize);
  lives.Picture("ui/counter", {280, 80}).At(10, 0);
  bar.LiveTime = lives.Label("", 44, 150).At(16, 2);
  bar.addobj = lives.Icon("ui/plus", 68).At(128, 0).object();
  const auto love = lives.Group("LoveObj");
  love.Icon("icons/life", 112).At(-112, 0);
  // LoveText() and Full() look these two labels up by name under LoveObj, without a check, so the
  // names here and there must agree.
  love.Label("", 46, 80).Named("LoveText").At(-112, 2);
  love.Label(Text("Full"), 44, 150).Named("Full").At(16, 2);
  bar.LoveObj = love.object();
  // Takes the place of LoveObj while lives are endless; the code that shows one of the two groups
  // hides the other.
  const auto infinite = lives.Group("LoveInfiniteObj");
  infinite.Icon("icons/life_infinite", 112).At(-112, 0);
  bar.liveInfiniteTime = infinite.Label("", 36, 170).At(20, 2);
  bar.LoveInfiniteObj = infinite.object();

  const CounterView coins =
      CounterView::Build(place("Coin", 0), "coins", "icons/coin", {&bar, &TopUIPanel::ClickAddCoin});
  bar.coinText = coins.number;
  bar.coinTarget = coins.icon;

  bar.starCounter = place("FishStar", kCounterPitch);
  const CounterView stars =
      CounterView::Build(*bar.starCounter, "stars", "icons/star", {&bar, &TopUIPanel::ClickAddFish});
  bar.fishstarText = stars.number;
  bar.fishTarget = stars.icon;
  return bar;
}

Label& TopUIPanel::LoveText() const { return *LoveObj->Find("LoveText")->Get<Label>(); }

Object& TopUIPanel::Full() const { return *LoveObj->Find("Full"); }

void TopUIPanel::OnCreate() {
  instance = this;
  // Lives that are given, filled or made endless anywhere show at once.
  UserData::lives_given.Connect(this, &TopUIPanel::RefreshLive);
  BuyFishWarnPanel::fish_bought.Connect(this, [this] { RefreshYuAnim(1); });
  BuyFishWarnPanel::closed.Connect(this, &TopUIPanel::ClearTop_defsortingOrder);
}

void TopUIPanel::OnStart() {
  instance = this;
  loaddata();
}

// The bar is placed, not opened: as a shown panel it would count among those that block the hub.
void TopUIPanel::Show(const PanelArgs&) {
  instance = this;
  loaddata();
}

void TopUIPanel::loaddata() {
  resfishcoin();
  InitUI();
  InitLoveTime();
}

void TopUIPanel::Refresh() { Refresh(UserData::DB_Coin.Get()); }

// Shows the number it is given, which need not be the stored one.
void TopUIPanel::Refresh(int coins) { coinText->SetNumber(coins); }

void TopUIPanel::resfishcoin() { fishstarText->SetNumber(UserData::DB_NewStar.Get()); }

void TopUIPanel::RefreshAnim(float seconds) { CountTo(*coinText, UserData::DB_Coin.Get(), seconds); }

void TopUIPanel::RefreshYuAnim(float seconds) { CountTo(*fishstarText, UserData::DB_NewStar.Get(), seconds); }

void TopUIPanel::RefreshLive() {
  // InitLoveTime starts a loop of its own, so the old one must stop first or two would tick side
  // by side.
  StopLoops();
  InitLoveTime();
}

void TopUIPanel::ShowTop() {
  ui->SetActive(true);
  Refresh();
}

void TopUIPanel::ShowTop_H() {
  Refresh();
  ui->SetActive(true);
}

void TopUIPanel::ClickAddCoin() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kCoinShop);
}

void TopUIPanel::ClickAddFish() {
  AudioManage::Bt();
  // The tap sounds in any case, but the play panel opens just from the home map with no panel in
  // the way.
  if (MyUiManager::GetUICount() > 0 || Transition::currentSceneType != SceneType::HomeMap) return;
  if (LevelSceneUI::instance) LevelSceneUI::instance->ClcikOpenPlayUI();
}

void TopUIPanel::ClickAddLove() {
  AudioManage::Bt();
  MyUiManager::OpenUI(panel::kBuyLives);
}

void TopUIPanel::InitLoveTime() {
  const bool infinite = UserData::GetLoveInfinite() > 0;
  LoveInfiniteObj->SetActive(infinite);
  LoveObj->SetActive(!infinite);
  addobj->SetActive(!infinite);
  // The endless loop draws its time before its first wait, so nothing has to be drawn here.
  if (infinite) return StartInfiniteLoop();
  LoadLove();
  // The lives loop waits a second before its first tick, so the first values are drawn here.
  // CalcTime must come before LoadTime, which shows the LoveFullTime that it sets.
  CalcTime();
  LoadTime();
  StartLivesLoop();
}

void TopUIPanel::StartLivesLoop() { cor1 = StartSequence(UpdateViewLove()); }

void TopUIPanel::StartInfiniteLoop() { cor2 = StartSequence(UpdateLoveInfinite()); }

void TopUIPanel::StopLoops() {
  // Either handle is empty until its loop has first been started.
  if (cor1) cor1->Stop();
  if (cor2) cor2->Stop();
}

Sequence TopUIPanel::UpdateViewLove() {
  co_await Seconds(1);
  for (;;) {
    CalcTime();
    LoadTime();
    LoadLove();
    LoveInfiniteObj->SetActive(false);
    LoveObj->SetActive(true);
    // Endless lives may begin between two ticks. The return after the handover keeps this loop
    // from switching the counted group back on.
    if (UserData::GetLoveInfinite() > 0) {
      StartInfiniteLoop();
      co_return;
    }
    co_await Seconds(1);
  }
}

Sequence TopUIPanel::UpdateLoveInfinite() {
  LoadLoveInfiniteTime();
  co_await Seconds(1);
  for (;;) {
    LoveInfiniteObj->SetActive(true);
    LoveObj->SetActive(false);
    // Once the endless time has run out, the counted group returns with the first tick of the
    // other loop, a second later.
    if (UserData::GetLoveInfinite() <= 0) {
      StartLivesLoop();
      co_return;
    }
    LoadLoveInfiniteTime();
    co_await Seconds(1);
  }
}

// Lives come back by the one clock of the game. The full time is that of the next life and one period for
// each life after it; lives that are due move that clock on, as the fish tank's lives do.
void TopUIPanel::CalcTime() {
  const int lives = UserData::GetUserLoveCount();
  if (lives < iLoveMaxAll) {
    const int64_t now = Ulti::GetNowTime();
    // The bar and the fish tank's lives keep one clock, so that neither gives lives that the other would not.
    if (UserData::NextLifeTime() == 0) UserData::SetNextLifeTime(now + ResLoveTime);
    const int64_t full_time = UserData::NextLifeTime() + (iLoveMaxAll - 1 - lives) * ResLoveTime;
    UserData::QelFullLoveTime.Set(full_time);
    const int64_t remaining = full_time - now;
    if (remaining < 0) {
      // The countdown and the count keep their last values until the next tick.
      UserData::QelLoveCount.Set(iLoveMaxAll);
      UserData::QelFullLoveTime.Set(0);
      UserData::SetNextLifeTime(0);
      return;
    } else {
      int count = iLoveMaxAll - 1;
      int64_t wait = remaining;
      // A wait of exactly one period is kept, as that life has only just begun to come back.
      for (; wait > ResLoveTime; wait -= ResLoveTime) --count;
      // A clock set back must not take lives away.
      count = std::max(count, lives);
      // Despite its name, this holds the seconds to the next life, not to the full count.
      LoveFullTime = wait;
      UserData::QelLoveCount.Set(count);
      // Moves the clock past the lives just counted. Without this the next tick would count them a
      // second time.
      UserData::SetNextLifeTime(full_time - (iLoveMaxAll - 1 - count) * ResLoveTime);
    }
  } else {
    // At the maximum or above it there is nothing to wait for, and LoadTime shows the "Full" label
    // for a zero.
    LoveFullTime = 0;
    UserData::QelFullLoveTime.Set(0);
  }
  LoveText().SetNumber(UserData::GetUserLoveCount());
}

void TopUIPanel::LoadTime() {
  // One of the two labels shows at a time, as they share a place on the counter.
  Full().SetActive(LoveFullTime <= 0);
  LiveTime->object().SetActive(LoveFullTime > 0);
  if (LoveFullTime > 0) LiveTime->SetText(MinutesAndSeconds(LoveFullTime % 3600));
}

void TopUIPanel::LoadLove() { LoveText().SetNumber(UserData::GetUserLoveCount()); }

void TopUIPanel::LoadLoveInfiniteTime() {
  const int left = UserData::GetLoveInfinite();
  // Hours are not wrapped into days: 3725 seconds read 01:02:05, and 90000 read 25:00:00.
  liveInfiniteTime->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
}

// Lives are the player's: the keys that give and take them are for makers.
void TopUIPanel::OnUpdate() {
  if (Configuration::debugmode) ReadDebugKeys();
}

void TopUIPanel::ReadDebugKeys() {
  if (input().WentDown(kTakeLifeKey)) UserData::DelLoveCount(1);
  if (input().WentDown(kGiveLifeKey)) UserData::AddLoveCount(1);
}

}  // namespace tilva
