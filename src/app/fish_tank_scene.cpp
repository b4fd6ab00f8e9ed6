/*
 * Builds a slider home and then hangs the meta game's widgets on it. `BuildHome` comes first and
 * returns the places, among them the main page, shop, pager, arrival and manager, that the joining
 * functions fill. Control flows both ways: callbacks stored in the home let it start a widget's
 * animation, and signals of the home are connected to methods of the widgets. The home thus needs
 * no knowledge of the widgets' types.
 */
#include "app/fish_tank_scene.h"

#include "engine/core/object.h"
#include "foundation/player/configuration.h"
#include "home/arrival/return_sequence.h"
#include "home/counters/chest_buttons.h"
#include "home/counters/star.h"
#include "home/flights/star_flights.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "home/pager/pages.h"
#include "home/pages/main_page.h"
#include "home/pages/shop_page.h"
#include "home/pages/side_page.h"
#include "meta/battle_pass/pass_button.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/chests/chest_widgets.h"
#include "meta/free_rewards/video_offer.h"
#include "meta/hot_sale/hot_sale_icon.h"
#include "meta/leaderboards/leaderboards.h"
#include "meta/lives/heart.h"
#include "meta/offline/offline_panel.h"
#include "meta/rewards/reward_overlay.h"
#include "meta/store/pay_manager.h"
#include "meta/task_events/event_icons.h"
#include "meta/treasure_hunt/hunt_widget.h"
#include "tools/debug/home_debug.h"

namespace tilva {
namespace {

void JoinStore(const HomePlaces& home) {
  home.shop.pay = [](const std::string& product_key) { PayManager::Pay(product_key, true); };
  BuildVideoOffers(*home.shop.ad);
  HotIcon::BuildBoth(*home.main.hot_sale);
}

void JoinTreasureHunt(const HomePlaces& home) {
  auto& book = home.main.book->AddChild("UI_Book").Add<UI_Book>(*home.manager.win_start);
  home.arrival.sta->popped = {&book, &UI_Book::RedPlay};
  // `end` is stored in the book before `GoBook` starts, so that it is in place however soon the
  // book finishes. A second call replaces the `end` of the first.
  home.arrival.play_book = {&book, [&book](Callback<> end) {
                              book.end = std::move(end);
                              book.GoBook();
                            }};
}

void JoinBattlePass(const HomePlaces& home) {
  auto& button = home.main.pass->Add<UI_Main_Pass_Button>();
  // Stored without being called, so that the pager gets the answer of the moment at which it asks.
  home.pager.pass_is_open = tongxingzhengdata::UpdateTime;
  // As with the book, `end` is handed over before the keys start to play.
  home.arrival.play_pass_keys = {&button, [&button](int keys, Callback<> end) {
                                   button.end = std::move(end);
                                   button.PlayKey(keys);
                                 }};
}

void JoinChests(const HomePlaces& home) {
  // The bar of the star chest is the home's own, and shows the stars owned.
  auto& star_box = home.main.star_chest->object().Add<StarBox>(nullptr);
  StarProgressBox& own_bar = *home.main.star_chest;
  // The bar follows the star counter through this signal, which is why the `StarBox` above is
  // given no bar.
  home.main.stars->Get<Star>()->starsShown.Connect(&own_bar, &StarProgressBox::ShowStarsOwned);
  // The chest is refreshed when a star lands, apart from the bar, which follows the counter.
  home.manager.star_landed.Connect(&star_box, [&star_box] { star_box.Refresh(); });
  // Unlike the star chest, this one takes over the bar that its place already has.
  home.main.level_chest->object().Add<LevelBox>(home.main.level_chest->progresssBox);
}

// Serves both kinds of event icon; `Icon` must be a component with a method `shuaxinhongdian`,
// which runs whenever the pager finds its red dots stale.
template <class Icon>
void JoinTaskEvent(const HomePlaces& home, Object& place) {
  Icon& icon = place.AddChild("event").Add<Icon>();
  home.pager.red_dots_stale.Connect(&icon, &Icon::shuaxinhongdian);
}

/// The team pages' players board, while they are shown.
void JoinTeamPages(const HomePlaces& home) {
  // Read once, while the scene is built; a later change of the mode adds or removes no board.
  if (!Configuration::teamMode) return;
  // Entry 1 of the pager's pages must carry a `SidePage`, whose body gives the board its parent
  // and its size.
  const SidePage& ranking = *home.pager.recs[1]->Get<SidePage>();
  Object& boards = ranking.body->AddChild("LeaderBoardSelected");
  LeaderBoardSelected::Build(boards, ranking.body->Size());
}

}  // namespace

// `BuildHome` must run before the rest, which hangs its widgets on the places that it returns.
// `kind` matters only to it and to the debug widgets; the joins in between are the same for both
// homes.
void BuildSliderHome(Object& root, SliderHome kind) {
  const HomePlaces home = BuildHome(root, kind);
  home.main.lives->Add<Heart>();
  JoinStore(home);
  JoinTreasureHunt(home);
  JoinBattlePass(home);
  JoinChests(home);
  JoinTaskEvent<jieriicon>(home, *home.main.festival);
  JoinTaskEvent<zhoumoicon>(home, *home.main.weekend);
  home.main.offline->AddChild("lixianbtn").Add<lixianbtn>();
  JoinTeamPages(home);
  root.AddChild("RewardManager").Add<RewardManager>();
  AddHomeDebugWidgets(root, home, kind);
}

}  // namespace tilva
