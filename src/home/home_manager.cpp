/*
 * Plays out a won level in the home: stars and coins fly across the page, the totals are updated,
 * and the play panel opens at the end. CheckWinGoMap waits and then calls winlevelEvent, which
 * starts the stars, adds the gold at once and then starts the coins. Control comes back through
 * the `end` callbacks of the flights: the star for the counter refreshes its text, and the last
 * coin refreshes the gold and opens the panel. The flights reach AnimationLayer, Star and Gold
 * through their statics, so these must be set before a win is played.
 */
#include "home/home_manager.h"

#include "engine/animation/animator.h"
#include "engine/time/random.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/tables.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/data/home_data.h"
#include "home/fish_shop/fish_shop_panel.h"
#include "home/flights/animation_layer.h"
#include "home/flights/star_flights.h"
#include "home/flights/straight_flights.h"
#include "home/level_map/main_page_animation_show.h"
#include "home/pager/pages.h"
#include "home/star_map/map_chest_panel.h"
#include "home/star_map/star_map_panel.h"
#include "home/widgets/flipbook.h"

namespace tilva {
namespace {

constexpr float kWinFlightDelay = .5f;
constexpr int kCoinScatter = 150;
constexpr float kCoinInterval = .1f;
constexpr float kSecondRefreshDelay = 2;

void PlayState(Animator& animator, std::string_view state, float speed, float start) {
  animator.SetEnabled(true);
  animator.SetSpeed(speed);
  animator.Play(state, start);
}

// The pointer is tested before the panel is used, and a panel that is already being destroyed is
// left alone, since this runs from OnDestroy, when the panels may be going down too.
template <class... Panels>
void Dismiss() {
  for (MyUIBase* panel : std::initializer_list<MyUIBase*>{MyUiManager::GetUI<Panels>()...}) {
    if (panel && panel->isOpenIng() && !panel->object().IsBeingDestroyed()) MyUiManager::CloseUI(*panel);
  }
}

}  // namespace

void MapManagerUI::OnStart() {
  Go();
  if (MyUiManager::action) MyUiManager::action->shipei();
  AudioManage::BG_PlayLevel();
}

// The play panel opens by itself, also over one of these, which would then follow the player into the level.
void MapManagerUI::OnDestroy() {
  Dismiss<StarMapPanel, BoxAnimationPanel, UnlockAreasPanel, FishShopPanel, GetStarPanel>();
}

void MapManagerUI::Go() {
  action = this;
  DataMapConfig::Instance();
}

void MapManagerUI::clickOpenMapUI() {
  Pages::pages->DirectToMainPage();
  MyUiManager::OpenUI<StarMapPanel>();
}

void MapManagerUI::ResStar() { Star::star->UpdateStarText(); }

void MapManagerUI::Play(float speed, float start) {
  PlayState(*uiAni, "Menu_Scene_UnlockItem_HideUI", speed, start);
  PlayState(*barAni, "Menu_Scene_UnlockItem_HideBar", speed, start);
}

void MapManagerUI::PlayShow(float speed, float start) {
  PlayState(*uiAni, "show", speed, start);
  PlayState(*barAni, "show1", speed, start);
}

void MapManagerUI::CheckWinGoMap() { After(kWinFlightDelay, {this, &MapManagerUI::winlevelEvent}); }

void MapManagerUI::winlevelEvent() {
  // The gold is added before a coin moves, so the amount does not depend on the flights, which
  // only change the number shown.
  FlyWonStars();
  SimulateData::simulateData->UpdateLevel();
  Gold::gold->AddGold(winaddgb, false);
  FlyWonCoins();
}

void MapManagerUI::FlyWonStars() {
  const AnimationLayer& layer = *AnimationLayer::animationLayer;
  const auto fly_to = [&](Object& goal) -> GetStarAni& {
    GetStarAni& star = layer.animationParent->Spawn("star", GetStarAni::Build);
    // The page's points, which the level map's page shares with this manager.
    const MainPageAnimationShow* page = MainPageAnimationShow::mainPage.get();
    // Both points must exist, or both fall back to the manager's own, so that a start is not
    // paired with a curve point from the other set.
    const bool on_page = page != nullptr && page->a && page->b;
    star.New(on_page ? *page->a : *win_start, on_page ? *page->b : *win_curve, goal);
    return star;
  };
  // Only the star for the counter reports its landing, so `star_landed` fires once a win although
  // two stars fly.
  fly_to(*Star::star->icon).end = {this, [this] {
                                     ResStar();
                                     star_landed();
                                   }};
  fly_to(*layer.starBoxTransform);
}

void MapManagerUI::FlyWonCoins() {
  const AnimationLayer& layer = *AnimationLayer::animationLayer;
  // With 300 coins to add, 15 fly and each shows 300 / 15 - 10 = 10: the number gains 150 in
  // flight, and `overgb` brings the rest.
  const int count = winaddgb > 110 ? 15 : 10;
  for (int index = 0; index < count; ++index) {
    GoldAni& coin = layer.animationParent->Spawn("coin", GoldAni::Build);
    const Vec2 scatter{RulesRandom().Int(-kCoinScatter, kCoinScatter),
                       RulesRandom().Int(-kCoinScatter, kCoinScatter)};
    const MainPageAnimationShow* page = MainPageAnimationShow::mainPage.get();
    const Object& start = page != nullptr && page->goldStartPoint ? *page->goldStartPoint : *win_start;
    coin.object().SetWorldPosition(start.WorldTransform().Point(scatter));
    coin.target = layer.goldButton;
    // Nothing, at the usual 100 coins: the counter catches up in `overgb`.
    coin.value = winaddgb / count - 10;
    coin.speed = .5f;
    // The first coin leaves after 1 second, the tenth after 1.9. The last index leaves last, which
    // is why it carries `end`.
    coin.stopTime = 1 + kCoinInterval * index;
    coin.animating->speed = 15;
    if (index == count - 1) coin.end = {this, &MapManagerUI::overgb};
  }
}

void MapManagerUI::overgb() {
  Gold::gold->UpdateGold();
  MyUiManager::OpenUI(panel::kPlay);
  After(kSecondRefreshDelay, {Gold::gold.get(), &Gold::UpdateGold});
}

}  // namespace tilva
