// The steps that the bridge takes for the home, because it outlives every scene.

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/bridge_listener.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/loading_overlay.h"
#include "foundation/scenes/transition.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

constexpr float kNextPanelDelay = 0.5f;
constexpr float kNewFishDelay = 2;

/// Makes `open` do nothing once the player has begun to leave the present scene, or its panel would lie over
/// the next. The overlay that is up now, if any, is that of the change which brought this scene.
Callback<> WhileInThisScene(Callback<> open) {
  return {&SceneRoot(), [open, arrival = LoadingObj::instance] {
            if (!LoadingObj::instance || LoadingObj::instance == arrival.get()) open();
          }};
}

}  // namespace

void tlivamatchAPI::openui() {
  Instance->After(kNextPanelDelay, WhileInThisScene([] {
                    const bool reward_due =
                        BridgeListener::current && BridgeListener::current->TakeOfflineRewardNotice();
                    MyUiManager::OpenUI(reward_due ? panel::kOfflineRewards : panel::kPlay);
                  }));
}

void tlivamatchAPI::openuifish() {
  Instance->After(kNewFishDelay, WhileInThisScene([] { MyUiManager::OpenUI(panel::kPlay); }));
}

void tlivamatchAPI::update1(std::string_view event) {
  const int level = UserData::DB_PassLevel.Get();
  clog(event, std::to_string(level));
  services().store.SetInt("tilvalevelcount" + Ulti::GetNowTime_Day(), 0);
  UserData::DB_PassLevel.Set(std::min(level + 1, Configuration::maxLevel));
  level_skipped();
  for (const char* name : {panel::kSkipLevel, panel::kSettings}) {
    if (MyUIBase* shown = MyUiManager::GetUI(name)) shown->Close();
  }
  Transition::LoadLevel(SceneType::fishmap);
}

void tlivamatchAPI::OnUpdate() {
  // A maker's key of the homes, in debug mode only: the key chest opens with its prizes ready, so for any
  // player the key would be a chest for nothing. Elsewhere, as over the editor, the Z may be typed or meant
  // for a tool.
  constexpr SceneType kHomes[] = {SceneType::fishmap, SceneType::HomeMap, SceneType::Scroll};
  const bool in_a_home = std::ranges::any_of(kHomes, [](SceneType home) { return IsSceneLoaded(home); });
  if (Configuration::debugmode && in_a_home && input().WentDown(KeyOf('Z')))
    MyUiManager::OpenUI(panel::kKeyChest);
}

}  // namespace tilva
