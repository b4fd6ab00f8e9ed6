/*
 * Plays the hub as a whole: the way in from a level, its five pages, the fish shop, the list of
 * maps, the unveiling of a map stage and the buttons of the top bar. Tests store a player, enter
 * the hub and then act through named buttons or swipes, reading the outcome from the driven game's
 * state, the store or the hub's static instances. Those instances belong to the loaded hub, so a
 * test has to enter it before it reads a page or a tab. Scene changes and glides take game time,
 * hence the runs between an action and its check.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/scenes/transition.h"
#include "home/hub/hub.h"
#include "home/hub/map_areas.h"
#include "home/hub/page_scroller.h"
#include "home/hub/top_bar.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

/// A player on level 5 who comes to the hub the way the shipped game leads there: out of a level.
class HubTest : public ScreenTest {
 protected:
  // Only the store is filled here and nothing is booted, so a test can still change a value before
  // it enters the hub, as the one on the day's first way in does with the sign-in flag.
  HubTest() {
    Store("tilvafishgame", 1);
    Store("tilvaPassLevel", 5);
    Store("tilvaCoin", 777);
    Store("tilvaNewStar", 12);
    Store("tilvaqelSignOk", 1);
    // The world page asks for a name until there is one.
    game.store().SetString("tilvaPhbName1", "Mara");
  }

  void EnterFromALevel() {
    // Closing the play panel inside a level is what leads out to the hub; the wait leaves time for
    // the change of scene.
    for (const char* line : {"level 5", "open PlayPanel", "press PlayPanel/close", "wait 3"}) game.Do(line);
  }

  // Pages and tabs share one numbering, 0 to 4 from left to right, with the home in the middle at
  // 2.
  static int Page() { return LevelSceneUI::instance->levelScrollView->GetPageNum(); }
  static Vec2 TabAt(int tab) { return LevelSceneUI::instance->btnList[tab]->object().LocalPosition(); }

  nlohmann::ordered_json State() { return game.Ask("state"); }
};

TEST_F(HubTest, ALevelsBackButtonLeadsToTheHubWithTheStoredCounters) {
  EnterFromALevel();
  const auto state = State();
  EXPECT_EQ(state["scene"], "HomeMap");
  // 777 and 12 are the stored coins and stars, shown unchanged; 5 lives are a full set.
  EXPECT_THAT(state["texts"], IsSupersetOf({"777", "12", "5", "Full", "Level 5"}));
  EXPECT_THAT(state["buttons"],
              IsSupersetOf({"play", "settings", "sign_in", "crowns", "fish_shop", "fish_tasks", "star_chest",
                            "level_chest", "key_chest", "star_map", "topTrs/coins"}));
  EXPECT_EQ(Page(), 2);
}

TEST_F(HubTest, TabsIconsAndSwipesReachEveryPage) {
  EnterFromALevel();
  const char* tabs[] = {"tab_shop", "tab_maps", "tab_home", "tab_cat", "tab_ranks"};
  // The order makes the pager jump across several pages as well as to a neighbour, and ends on
  // page 2.
  for (int page : {0, 4, 1, 3, 2}) {
    SCOPED_TRACE(page);
    Press(tabs[page]);
    game.Run(1);
    EXPECT_EQ(Page(), page);
    // A page that lists things has its title under the top bar, as well as its tab's name.
    if (const char* title = page == 0 ? "Shop" : page == 1 ? "Maps" : page == 3 ? "Cat" : nullptr) {
      EXPECT_EQ(std::ranges::count(VisibleTexts(), title), 2);
    }
    // The selected tab takes its own slot and the next; the others close up round it.
    for (int tab = 0; tab < 5; ++tab) {
      // Six slots lie 120 apart from -300. With page 1 selected, tab 0 is at -300, tab 1 at -60 -
      // 60 = -120, midway between its two slots, and tab 2 at 60.
      const float slot = -300 + 120.f * static_cast<float>(tab < page ? tab : tab + 1);
      EXPECT_NEAR(TabAt(tab).x, tab == page ? slot - 60 : slot, .5f) << tab;
    }
  }
  for (int icon : {0, 1, 2}) {
    Press(std::string("icon_") + (icon == 0 ? "shop" : icon == 1 ? "maps" : "home"));
    game.Run(1);
    EXPECT_EQ(Page(), icon);
  }
  // The swipes follow on from page 2, where the icons left the pager. Two long ones to the left
  // reach page 4, a third has nowhere to go, one to the right returns to 3, and 80 units are too
  // short to turn the page.
  for (const auto& [travel, page] : {std::pair{-700, 3}, {-700, 4}, {-700, 4}, {700, 3}, {80, 3}}) {
    game.Drag({540 - travel / 2.f, 1100}, {540 + travel / 2.f, 1100});
    game.Run(1);
    EXPECT_EQ(Page(), page) << travel;
  }
}

// Until the first purchase the shop offers `first_fish` in place of the usual `buy` buttons.
// Buying stores the guide as done, and that is why `buy` appears on the second visit.
TEST_F(HubTest, AFishBoughtForFishCoinsTakesThePlayerToTheMainPage) {
  EnterFromALevel();
  Press("tab_shop");
  game.Run(1);
  // The first purchase is guided to the first row.
  EXPECT_THAT(ButtonNames(), Not(Contains("buy")));
  Press("first_fish");
  Press("BuyFishWarnPanel/buy");
  game.Run(1);
  EXPECT_EQ(Stored("tilvaFishCoin"), 0);
  EXPECT_EQ(Stored("tilvaFishUIGuide"), 1);
  EXPECT_EQ(Page(), 2);
  Press("tab_shop");
  game.Run(1);
  EXPECT_THAT(ButtonNames(), Contains("buy"));
}

// The level is started from the hub, yet its win leads to `fishmap`, not back to `HomeMap`.
TEST_F(HubTest, ALevelPlayedFromTheHubReturnsToTheFishTank) {
  EnterFromALevel();
  Press("play");
  EXPECT_THAT(PanelNames(), Contains("PlayPanel"));
  game.Do("press PlayPanel/play");
  game.Run(3);
  game.Do("autoplay");
  game.Run(2);
  game.Do("press WINUIPanel/continue");
  game.Run(6);
  EXPECT_EQ(State()["scene"], "fishmap");
}

TEST_F(HubTest, TheDaysFirstWayInPlaysALevelAndLaterOnesOpenTheHub) {
  Store("tilvaqelSignOk", 0);
  game.Boot();
  // A new `home` object is added for each click, to the scene that is loaded at that moment, since
  // the first click replaces the scene.
  const auto click = [] { SceneRoot().AddChild("home").Add<home>().click(); };
  click();
  game.Run(3);
  EXPECT_EQ(State()["scene"], "tilvamatch3");
  click();
  game.Run(3);
  EXPECT_EQ(State()["scene"], "HomeMap");
  EXPECT_THAT(PanelNames(), Contains("SignDayPanel"));
  EXPECT_FALSE(LevelSceneUI::isLoadInThis);
}

TEST_F(HubTest, TheMapListShowsTheFirstMapOpenAndMakesItsIconsOnce) {
  EnterFromALevel();
  MapOpenPanel& list = *MapOpenPanel::action;
  ASSERT_EQ(list.btnlist.size(), 3u);
  EXPECT_FALSE(list.btnlist[0]->suoObj->IsActive());
  EXPECT_TRUE(list.btnlist[1]->suoObj->IsActive());
  EXPECT_TRUE(list.btnlist[2]->suoObj->IsActive());
  // A second call must not add icons to those already made, so the count stays at 3.
  list.createMapBtn();
  EXPECT_EQ(list.btnlist.size(), 3u);
  // No stage is built: the area shows its base, and unveiling has nothing to unveil.
  newmapobj& area = *LevelSceneUI::instance->ListMapObj[0];
  EXPECT_TRUE(area.object().IsActive());
  EXPECT_TRUE(area.base->IsActive());
  area.Unmap();
  for (const Ref<Rig>& stage : area.mapani) EXPECT_FALSE(stage->object().IsActive());
}

TEST_F(HubTest, AStageThatIsUnveiledRisesWithItsSoundsAndThenRests) {
  // A stored 2 means two stages built: indices 0 and 1 are shown, index 2 is not, and the bare
  // base is hidden.
  Store("tilvaNowMapLevel", 2);
  EnterFromALevel();
  newmapobj& area = *LevelSceneUI::instance->ListMapObj[0];
  EXPECT_TRUE(area.mapani[0]->object().IsActive());
  EXPECT_TRUE(area.mapani[1]->object().IsActive());
  EXPECT_FALSE(area.mapani[2]->object().IsActive());
  EXPECT_FALSE(area.base->IsActive());
  // Asking once before the unveiling clears away the sounds of the way in; the later list has to
  // match exactly six clips.
  game.Do("sounds");
  LevelSceneUI::instance->UnMap();
  // The unveiling plays on the newest built stage, index 1, and starts within the call, before a
  // frame has run.
  EXPECT_EQ(area.mapani[1]->Current(0), "unmap");
  game.Run(3);
  std::vector<std::string> clips;
  const auto answer = game.Ask("sounds");
  for (const auto& sound : answer["sounds"]) clips.push_back(sound["clip"]);
  // The five steps of the first area's rise, then the cheer of its end.
  EXPECT_THAT(clips,
              testing::ElementsAre(
                  testing::StartsWith("tilvasound3/mu"), testing::StartsWith("tilvasound3/caocrush"),
                  testing::StartsWith("tilvasound3/caocrush"), testing::StartsWith("tilvasound3/caocrush"),
                  testing::StartsWith("tilvasound3/combo_sound"), "tilvasound3/cheer"));
  EXPECT_EQ(area.mapani[1]->Current(1), "static");
}

TEST_F(HubTest, AddingStarsOpensThePlayPanelOnlyWhenNoPanelIsOpen) {
  EnterFromALevel();
  Press("topTrs/coins");
  EXPECT_THAT(PanelNames(), Contains("BuyGoldPanel"));
  // Called directly while the coin panel is still open, which must keep the play panel from
  // opening over it. Once that panel is closed, the stars button opens it.
  TopUIPanel::instance->ClickAddFish();
  game.Run(1);
  EXPECT_THAT(PanelNames(), Not(Contains("PlayPanel")));
  Back();
  Press("topTrs/stars");
  EXPECT_THAT(PanelNames(), Contains("PlayPanel"));
}

}  // namespace
}  // namespace tilva
