/*
 * Registers the panels of the meta floor in four groups, then those round a level, and joins the
 * store to the level. `WireMeta` is the only way in and runs the groups one after another. Apart
 * from the store's two first lines, each step only tells the panel manager of a type, so that the
 * panel can later be opened by that type.
 */
#include "app/wiring/wiring.h"
#include "foundation/panels/panel_manager.h"
#include "level/screen/top_bar.h"
#include "meta/battle_pass/pass_panel.h"
#include "meta/battle_pass/pass_purchase.h"
#include "meta/chests/chests.h"
#include "meta/free_rewards/free_reward_panel.h"
#include "meta/hot_sale/hot_sale_panels.h"
#include "meta/language/language_panel.h"
#include "meta/offline/offline_panel.h"
#include "meta/profile/name_panels.h"
#include "meta/profile/profile_panel.h"
#include "meta/rewards/rewards_received_panel.h"
#include "meta/shops/booster_shop_panel.h"
#include "meta/shops/coin_shop_panel.h"
#include "meta/sign_in/sign_in_panel.h"
#include "meta/store/pay_manager.h"
#include "meta/task_events/event_panels.h"
#include "meta/treasure_hunt/hunt_panel.h"

namespace tilva {
namespace {

void WireStore() {
  // The result is dropped: the call is made for its effect, ahead of the connection below.
  PayManager::Instance();
  // The signal belongs to the level's top bar, so the level can announce its start without
  // including anything of the store.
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

void WireGifts() {
  MyUiManager::Register<jieriPanel>();
  MyUiManager::Register<zhoumoPanel>();
  MyUiManager::Register<KeyBoxPanel>();
  MyUiManager::Register<LevelBoxPanel>();
  MyUiManager::Register<StarBoxPanel>();
  MyUiManager::Register<SignDayPanel>();
}

void WireProfile() {
  MyUiManager::Register<EditProfilePanel>();
  MyUiManager::Register<InputNamePanel>();
  MyUiManager::Register<PhbNamePanel>();
  MyUiManager::Register<ChooseLogoPanel>();
  MyUiManager::Register<LanguagePanel>();
}

}  // namespace

void WireMeta() {
  WireStore();
  WireSeasons();
  WireGifts();
  WireProfile();
  WirePanelsRoundALevel();
}

}  // namespace tilva
