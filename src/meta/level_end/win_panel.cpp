#include "meta/level_end/win_panel.h"
#include "meta/task_events/festivals.h"

#include <fmt/format.h>

#include "board/developer.h"
#include "engine/animation/animator.h"
#include "engine/draw/label.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/text/text.h"
#include "foundation/util/saturating.h"
#include "foundation/util/ulti.h"
#include "home/flights/coin_shower.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/level_end/exit_panels.h"
#include "meta/level_end/win_booking.h"
#include "meta/level_entry/play_panel.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

using UserData::DB_PassLevel;
using UserData::DB_SelectLevel;

/// Up to this level, a win that does not go home goes straight into the next level.
constexpr int kLastLevelWithoutPlayPanel = 20;
/// Nothing reports a video that was closed early, so the buttons come back by themselves behind it.
constexpr float kButtonsAwayTime = 1;

}  // namespace

void WINUIPanel::Show(const PanelArgs& args) {
  if (isOpenIng()) return;
  if (!action) action = this;
  MyUiManager::CloseUI<ExitPanel>();
  win_booking::BookForPanel();
  const int level = DB_SelectLevel.Get();
  firstPlay = win_booking::FirstClear();
  // Only a first clear hands coins to the home, so only a first clear shows any: a replay, or a level played
  // ahead of the pass level as the debug bar allows, shows what it pays, none.
  SetCoins(firstPlay ? win_booking::BaseCoins() + win_booking::BonusCoins() : 0);
  AudioManage::PlayME("cheer");
  title_->SetText(Text("Level") + std::to_string(level));
  coinItem->SetActive(true);
  AddGoldText->SetText(fmt::format("+{}", coins_));
  AddGoldTextX2->SetText(fmt::format("+{}", SaturatingAdd(coins_, coins_)));
  MyGoldText->SetNumber(UserData::DB_Coin.Get());
  MyUIBase::Show(args);
  ShowButtons();
  PlayStarAnimation();
  FollowCoinShower();
  if (tlivamatchAPI::Instance) tlivamatchAPI::upuserdata();
  checkhuodong();
}

void WINUIPanel::FollowCoinShower() {
  if (!CreateCoinToCoinBar::self) return;
  Signal<>& coin_landed = CreateCoinToCoinBar::self->coin_landed;
  coin_landed.Disconnect(this);
  coin_landed.Connect(this, [this] { getCoin->Play("bump"); });
}

void WINUIPanel::SetCoins(int coins) {
  coins_ = coins;
  if (Developer::developer) TheBoard().addgoldcount = coins;
  win_booking::SetCoins(coins);
}

void WINUIPanel::checkhuodong() {
  jieriobj->SetActive(!Datajieri::Instance().getHuodongID(true).empty());
  zhoumoobj->SetActive(Ulti::IsWeekend());
}

void WINUIPanel::ShowButtons() {
  continuewbtn->SetActive(true);
  adsbtn->SetActive(firstPlay && PayManager::PD_CanShowVideoAd("win"));
}

void WINUIPanel::HideButtons() {
  continuewbtn->SetActive(false);
  adsbtn->SetActive(false);
}

void WINUIPanel::clickAdsReward() {
  AudioManage::Bt();
  HideButtons();
  After(kButtonsAwayTime, {this, &WINUIPanel::ShowButtons});
  PayManager::ShowVideoAd("WinAd");
}

void WINUIPanel::rewardwinads2gold() {
  if (!TakesInput()) return;
  SetCoins(SaturatingAdd(coins_, coins_));
  clickwincountiue();
}

void WINUIPanel::clickwincountiue() {
  tongxingzhengdata::EarnKeys(firstPlay);
  HideButtons();
  coinItem->SetActive(false);
  myhomeclose();
}

void WINUIPanel::myhomeclose() {
  Close();
  if (Configuration::onBook) {
    Transition::LoadLevel(HomeSceneType());
  } else if (DB_SelectLevel.Get() > kLastLevelWithoutPlayPanel) {
    MyUiManager::OpenUI<PlayPanel>();
  } else {
    DB_SelectLevel.Set(DB_PassLevel.Get());
    Transition::LoadLevel(SceneType::tilvamatch3);
  }
}

}  // namespace tilva
