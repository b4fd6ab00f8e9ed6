/*
 * Builds the tab hub and joins chests, banks, the VIP button, the world page and the cat to it.
 * `BuildHub` returns the places first, and the later steps add components to them or fill the
 * callbacks through which the hub reaches the widgets. The cat works the other way round: its
 * events and the play signal are passed on to components added here.
 */
#include "app/hub_scene.h"

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "foundation/player/user_data.h"
#include "home/counters/chest_buttons.h"
#include "home/hub/hub.h"
#include "home/hub/hub_view.h"
#include "home/hub/page_scroller.h"
#include "home/widgets/rig_items.h"
#include "meta/banks/banks.h"
#include "meta/cat/cat_tasks.h"
#include "meta/chests/chest_widgets.h"
#include "meta/leaderboards/leaderboards.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/store/pay_manager.h"
#include "meta/vip/vip.h"
#include "tools/debug/home_debug.h"

namespace tilva {
namespace {

constexpr char kFreeRewardVideo[] = "mapfreeads";

void JoinChests(const HubPlaces& hub) {
  auto& stars = hub.star_chest.Add<StarBox>(hub.star_bar.Get<ProgresssBox>());
  hub.level_chest.Add<LevelBox>(hub.level_bar.Get<ProgresssBox>());
  auto& keys = hub.key_chest.Add<KeyBox>(hub.key_bar.Get<ProgresssBox>());
  HubChests& chests = hub.hub.chests;
  // The count may be empty, and is passed on as it is for `Refresh` to deal with.
  chests.refresh_stars = {&stars, [&stars](std::optional<int> count) { stars.Refresh(count); }};
  chests.refresh_keys = {&keys, [&keys](std::optional<int> count) { keys.Refresh(count); }};
  // These two are stored as functions, so the hub learns the state at the time of asking, not that
  // of building.
  chests.star_chest_full = UserData::QelIsCanOpenStarState;
  chests.level_chest_full = UserData::QelIsCanOpenLevelState;
  chests.light_star_chest = {&stars, &StarBox::SetLight};
  // With no `LevelBox` instance at this point, the callback is left unset.
  if (LevelBox::instance) chests.light_level_chest = {LevelBox::instance.get(), &LevelBox::SetLight};
  // Asked anew on each call, since a video can become available while the hub is open.
  chests.free_video_ready = [] { return PayManager::PD_CanShowVideoAd(kFreeRewardVideo); };
}

void JoinWorldPage(const HubPlaces& hub) {
  PhbUI& page = PhbUI::Build(hub.world_page);
  hub.hub.open_world_page = {&page, &PhbUI::ClickInPhb};
  // The list is optional: without a child of that name the page still opens, but gets no nested
  // scrolling. With one, the list is told of the hub's own scroll view.
  if (Object* list = hub.world_page.Find("list")) {
    list->Add<NestedScrollRect>().anotherLevelScrollView = hub.hub.levelScrollView;
  }
}

void JoinCat(const HubPlaces& hub, CatTaskManager& tasks) {
  auto& feeder = hub.cat.object().Add<AnimEvents>();
  // Only this one event feeds the cat; other events of its animation are ignored.
  hub.cat.event.Connect(&feeder, [&feeder](std::string_view event) {
    if (event == "Askeloani11111pet1111111111") feeder.Askeloani11111pet1111111111(event);
  });
  // The signal belongs to `SkinItem` itself, not to one item, so one connection is enough.
  SkinItem::played_with_cat.Connect(&tasks, &CatTaskManager::PlayCat);
}

}  // namespace

void BuildHubScene(Object& root) {
  const HubPlaces hub = BuildHub(root);
  JoinChests(hub);
  bk::Build(hub.piggy_bank);
  JingZhuIcon::Build(hub.coin_bank);
  vipbtn::Build(hub.vip);
  JoinWorldPage(hub);
  root.AddChild("RewardManager").Add<RewardManager>();
  JoinCat(hub, root.AddChild("CatTaskManager").Add<CatTaskManager>());
  AddHubDebugWidgets(root, hub);
}

}  // namespace tilva
