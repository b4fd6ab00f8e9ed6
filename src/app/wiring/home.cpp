/*
 * Ties the names of the home scenes to the functions that build them, and registers the panels
 * that the homes use, some of them from the meta floor. No scene is built here: the engine gets a
 * function for each name, and the panel manager gets a type.
 */
#include "app/fish_tank_scene.h"
#include "app/hub_scene.h"
#include "app/wiring/wiring.h"
#include "engine/core/scene.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scenes/transition.h"
#include "home/arrival/unlock_panel.h"
#include "home/castle/castle_view.h"
#include "home/counters/star.h"
#include "home/decoration/areas_completed_panel.h"
#include "home/fish_shop/fish_coin_shop.h"
#include "home/fish_shop/fish_shop_panel.h"
#include "home/hub/fish_tasks.h"
#include "home/maps/fish_map_view.h"
#include "home/maps/saga_map_view.h"
#include "home/star_map/map_chest_panel.h"
#include "home/star_map/star_map_panel.h"
#include "home/widgets/time_guide_panel.h"
#include "meta/banks/banks.h"
#include "meta/cat/cat_tasks.h"
#include "meta/settings/settings_panel.h"
#include "meta/vip/vip.h"

namespace tilva {

void WireHome() {
  // The tank goes by `fishmap`, as `WireFoundation` has given `fishhome` to another builder.
  RegisterScene(SceneName(SceneType::fishmap), BuildFishTankScene);
  RegisterScene(SceneName(SceneType::HomeMap), BuildHubScene);
  MyUiManager::Register<RenwuPanel>();
  MyUiManager::Register<CatWarnPanel>();
  MyUiManager::Register<SettingPanel>();
  MyUiManager::Register<AreasCompletedPanel>();
  MyUiManager::Register<pigbkPanel>();
  MyUiManager::Register<BuyJingZhuPanel>();
  MyUiManager::Register<vipPanel>();
  RegisterScene(SceneName(SceneType::Scroll), BuildLevelMapScene);
  // The makers' maps, which no way through the game leads to.
  RegisterScene("fishlevelmap", BuildFishLevelMap);
  // `GameSceneNames` repeats the makers' three names as strings of its own, so a name changed here
  // must change there too, or `--scene` would offer one that nothing has registered.
  RegisterScene("sagamap", BuildSagaMap);
  RegisterScene("castle", BuildCastleScene);
  MyUiManager::Register<GetStarPanel>();
  MyUiManager::Register<FishShopPanel>();
  MyUiManager::Register<BuyFishWarnPanel>();
  MyUiManager::Register<StarMapPanel>();
  MyUiManager::Register<BoxAnimationPanel>();
  MyUiManager::Register<UnlockAreasPanel>();
  MyUiManager::Register<UnlockPanel>();
  MyUiManager::Register<TimeGuidePanel>();
}

}  // namespace tilva
