#include "meta/level_end/win_panel.h"
#include "meta/task_events/festivals.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/developer.h"
#include "board/goals/collection_node.h"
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
#include "meta/level_entry/play_panel.h"
#include "meta/store/pay_manager.h"

namespace tilva {
namespace {

using UserData::DB_PassLevel;
using UserData::DB_SelectLevel;

constexpr UserData::Value<int> kCoinsForHome{"tilvaquenbrol_MainCoin"};
constexpr UserData::Value<int> kStarForHome{"tilvaquenbrol_MainStar"};

constexpr int kHardLevelCoins = 150;
/// Up to this level, a win that does not go home goes straight into the next level.
constexpr int kLastLevelWithoutPlayPanel = 20;
/// Nothing reports a video that was closed early, so the buttons come back by themselves behind it.
constexpr float kButtonsAwayTime = 1;

/// The base amount of a first win.
int tagCount(int level) { return level % 10 == 5 || level % 10 == 9 ? kHardLevelCoins : 0; }

/// The win bonus has left minus its coins in the first goal. A goal that is yet to be met, as when the debug
/// bar shows the panel early, owes nothing: the coins owed to the home never go below 0.
int BonusCoins() {
  if (!Developer::developer || TheBoard().collectionNode->cts.empty()) return 0;
  return std::max(0, -TheBoard().collectionNode->cts.front()->count);
}

}  // namespace

void WINUIPanel::Show(const PanelArgs& args) {
  if (isOpenIng()) return;
  if (!action) action = this;
  MyUiManager::CloseUI<ExitPanel>();
  PayManager::GameWin();
  const int level = DB_SelectLevel.Get();
  firstPlay = level == DB_PassLevel.Get();
  coins_owed_before_ = kCoinsForHome.Get();
  // Only a first clear hands coins to the home, so only a first clear shows any: a replay, or a level played
  // ahead of the pass level as the debug bar allows, shows what it pays, none.
  SetCoins(firstPlay ? tagCount(level) + BonusCoins() : 0);
  AudioManage::PlayME("cheer");
  title_->SetText(Text("Level") + std::to_string(level));
  coinItem->SetActive(true);
  AddGoldText->SetText(fmt::format("+{}", coins_));
  AddGoldTextX2->SetText(fmt::format("+{}", SaturatingAdd(coins_, coins_)));
  MyGoldText->SetNumber(UserData::DB_Coin.Get());
  MyUIBase::Show(args);
  BookWin();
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
  if (!firstPlay) return;
  kCoinsForHome.Set(SaturatingAdd(coins_owed_before_, coins_));
  kStarForHome.Set(1);
}

void WINUIPanel::BookWin() {
  if (UserData::QelIsInCrownActiveIng()) UserData::DB_QelCrownNumber.Add(1);
  if (UserData::QelIsInKeyBoxActiveIng()) GameManager::gameEndData.key = 1;
  if (DB_SelectLevel.Get() < DB_PassLevel.Get()) {
    GameManager::gameEndState = GameEndState::Win2;
  } else {
    DB_PassLevel.Set(std::min(DB_SelectLevel.Get() + 1, Configuration::maxLevel));
  }
  UserData::DB_QelStarBoxCount.Add(1);
  UserData::DB_NewStar.Add(1);
  UserData::AddLoveCount(1);
}

void WINUIPanel::checkhuodong() {
  Datajieri& festivals = Datajieri::Instance();
  jieriobj->SetActive(!festivals.getHuodongID(true).empty());
  festivals.addtask();
  zhoumoobj->SetActive(Ulti::IsWeekend());
  if (Ulti::IsWeekend()) UserData::DB_ZhouMoKey.Add(1);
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
