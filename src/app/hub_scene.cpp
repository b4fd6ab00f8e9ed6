#include "app/hub_scene.h"

#include "engine/core/object.h"
#include "foundation/player/user_data.h"
#include "home/counters/chest_buttons.h"
#include "home/hub/hub.h"
#include "home/hub/hub_view.h"
#include "meta/cat/cat_tasks.h"
#include "meta/chests/chest_widgets.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/store/pay_manager.h"
#include "tools/debug/home_debug.h"

namespace tilva {
namespace {

constexpr char kFreeRewardVideo[] = "mapfreeads";

void JoinChests(const HubPlaces& hub) {
  auto& stars = hub.star_chest.Add<StarBox>(hub.star_bar.Get<ProgresssBox>());
  hub.level_chest.Add<LevelBox>(hub.level_bar.Get<ProgresssBox>());
  auto& keys = hub.key_chest.Add<KeyBox>(hub.key_bar.Get<ProgresssBox>());
  HubChests& chests = hub.hub.chests;
  chests.refresh_stars = {&stars, [&stars](std::optional<int> count) { stars.Refresh(count); }};
  chests.refresh_keys = {&keys, [&keys](std::optional<int> count) { keys.Refresh(count); }};
  chests.star_chest_full = UserData::QelIsCanOpenStarState;
  chests.level_chest_full = UserData::QelIsCanOpenLevelState;
  chests.light_star_chest = {&stars, &StarBox::SetLight};
  if (LevelBox::instance) chests.light_level_chest = {LevelBox::instance.get(), &LevelBox::SetLight};
  chests.free_video_ready = [] { return PayManager::PD_CanShowVideoAd(kFreeRewardVideo); };
}

}  // namespace

void BuildHubScene(Object& root) {
  const HubPlaces hub = BuildHub(root);
  JoinChests(hub);
  root.AddChild("RewardManager").Add<RewardManager>();
  root.AddChild("CatTaskManager").Add<CatTaskManager>();
  AddHubDebugWidgets(root, hub);
}

}  // namespace tilva
