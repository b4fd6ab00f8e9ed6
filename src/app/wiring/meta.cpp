#include "app/wiring/wiring.h"
#include "foundation/panels/panel_manager.h"
#include "level/screen/top_bar.h"
#include "meta/battle_pass/pass_panel.h"
#include "meta/battle_pass/pass_purchase.h"
#include "meta/free_rewards/free_reward_panel.h"
#include "meta/hot_sale/hot_sale_panels.h"
#include "meta/offline/offline_panel.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/shops/booster_shop_panel.h"
#include "meta/shops/coin_shop_panel.h"
#include "meta/store/pay_manager.h"
#include "meta/treasure_hunt/hunt_panel.h"

namespace tilva {
namespace {

void WireStore() {
  PayManager::Instance();
  UI_Top_Auto::levelEntered.Connect(PayManager::EnterGame);
  MyUiManager::Register<BuySuccessPanel>();
  MyUiManager::Register<BuyGoldPanel>();
  MyUiManager::Register<BuySkillPanel>();
  MyUiManager::Register<FreeRewardPanel>();
  MyUiManager::Register<HotGift1Pane>();
  MyUiManager::Register<HotGift2Pane>();
  MyUiManager::Register<BuyHotSale1Panel>();
  MyUiManager::Register<BuyHotSale2Panel>();
}

void WireSeasons() {
  MyUiManager::Register<zhenbaouiPanel>();
  MyUiManager::Register<tongxingzhengPanel>();
  MyUiManager::Register<PassBuyPanel>();
  MyUiManager::Register<lixianPanel>();
}

}  // namespace

void WireMeta() {
  WireStore();
  WireSeasons();
  WirePanelsRoundALevel();
}

}  // namespace tilva
