/*
 * Stands between the game and the bridge: payments, adverts and level analytics are passed on to
 * `tlivamatchAPI`, while rewards are handed to the grant functions. The single object is made by
 * the first call of `Instance`, and survives scene changes. Most functions are static and work
 * without it; the overrides need it to exist.
 */
#include "meta/store/pay_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/scenes/transition.h"
#include "level/load_level.h"
#include "meta/offline/offline_rules.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/rewards/rewards_received_panel.h"

namespace tilva {
namespace {

std::string SelectedLevel() { return std::to_string(UserData::DB_SelectLevel.Get()); }

}  // namespace

// `instance` is set by `OnCreate` of the new component, not here.
PayManager& PayManager::Instance() {
  return instance ? *instance : KeptRoot().AddChild("PayManager").Add<PayManager>();
}

void PayManager::OnCreate() {
  // A second object removes itself and leaves `instance` and `current` pointing to the first.
  if (instance) return object().Destroy();
  instance = this;
  current = this;
  KeepAcrossScenes(object());
}

// Reports only pauses that belong to an advert. `OnAdRequested` sets `adexit`; the pause logs
// "exitads" and keeps it true, and the return logs "startads" and clears it, so a later pause by
// the player logs nothing.
void PayManager::OnAppPause(bool paused) {
  if (!adexit) return;
  tlivamatchAPI::clog(paused ? "exitads" : "startads", SceneName(Transition::currentSceneType));
  adexit = paused;
}

void PayManager::Pay(const std::string& product_key, bool shop) { tlivamatchAPI::Pay(product_key, shop); }

void PayManager::ShowBoughtItems(const std::string& product_key) {
  MyUiManager::OpenUI<BuySuccessPanel>().SendItemForShopKey(product_key);
}

// Either kind of board counts as being in a level.
bool PayManager::IsInLevel() const { return LoadLevel::loadLevel || LegacyLevelScreen::current; }

bool PayManager::TakeOfflineRewardNotice() { return LixianData::openlixian(); }

void PayManager::SendProductList(std::string_view product_key) { GrantProduct(product_key); }

void PayManager::SendProductID(int id, int count) { GrantItem(id, count); }

// `ltype` and `lnum` run in parallel: entry i of one is the type, of the other the amount. `at`
// throws if an amount is missing, after the earlier entries have been granted.
void PayManager::Reward(const RewardControl& bundle) {
  for (size_t index = 0; index < bundle.ltype.size(); ++index) {
    GrantReward(static_cast<RewardType>(bundle.ltype[index]), bundle.lnum.at(index));
    LogDebug("type {}", bundle.ltype[index]);
  }
}

void PayManager::RewardAnim(RewardControl bundle) {
  if (RewardManager::instance) RewardManager::instance->RewardShow(bundle);
}

bool PayManager::PD_CanShowVideoAd(std::string_view name) { return tlivamatchAPI::checkad(name); }

void PayManager::ShowVideoAd(std::string_view placement) { tlivamatchAPI::ShowVideoAd(placement); }

void PayManager::ShowInterstitialAd(GameEndState state) {
  using enum GameEndState;
  constexpr std::pair<GameEndState, std::string_view> kPlaces[] = {
      {Win, "Win"}, {Lose, "Lose"}, {Restart, "ReStart"}, {Exit, "Exit"}};
  // An ending that is not in the table asks for no advert.
  for (const auto& [ending, place] : kPlaces) {
    if (ending == state) tlivamatchAPI::ShowInterstitialAd(place);
  }
}

void PayManager::EnterGame() { tlivamatchAPI::GAengterlevel(SelectedLevel()); }

void PayManager::GameWin() { tlivamatchAPI::GACompletelevel(SelectedLevel()); }

// A loss makes two calls: the first carries the level's number, the second only the word "Lose".
void PayManager::GameLose() {
  tlivamatchAPI::GAFaillevel(SelectedLevel());
  tlivamatchAPI::ExitAndLose("Lose");
}

}  // namespace tilva
