#include "home/level_map/main_page_animation_show.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "engine/ui/scroll_view.h"
#include "foundation/player/configuration.h"
#include "home/level_map/map_tile.h"
#include "home/pager/pages.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

MainPageAnimationShow& Page() { return *MainPageAnimationShow::mainPage; }

std::vector<int> ShownPages() {
  std::vector<int> pages;
  for (const UI_Map* tile : Page().fiveMap) pages.push_back(tile->index);
  return pages;
}

float ScrollPosition() { return Page().mapContent->AnchoredPosition().y; }

/// The home with the level map of a player who has passed `pass_level` - 1 levels.
class LevelMapTest : public testing::Test {
 protected:
  void Open(int pass_level, int map_level, Vec2i size = {1080, 1920}) {
    game.emplace(HeadlessOptions{.start = {.first_scene = "Scroll", .home = HomeKind::map}, .size = size});
    game->store().SetInt("tilvaPassLevel", pass_level);
    game->store().SetInt("tilvaUI_Map_MoveLevel", map_level);
    game->Boot();
  }

  std::optional<TestGame> game;
};

TEST(LevelMapLocating, TenLevelsToAPage) {
  const struct {
    int level, page, button;
  } kCases[] = {{1, 0, 0}, {10, 0, 9}, {11, 1, 0}, {20, 1, 9}, {19995, 1999, 4}, {20000, 1999, 9}};
  for (const auto& [level, page, button] : kCases) {
    SCOPED_TRACE(level);
    EXPECT_EQ(MainPageAnimationShow::Locate(level), std::pair(page, button));
  }
}

TEST_F(LevelMapTest, ThePageOfTheFirstLevelsShowsWithTheTwoBelowItWrappedAbove) {
  Open(1, 1);
  EXPECT_THAT(ShownPages(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(ScrollPosition(), 0);
  const UI_Map_Button& first = *Page().fiveMap[0]->buttons[0];
  EXPECT_EQ(first.object().name(), "1");
  EXPECT_TRUE(first.circle->IsActive());
  // With the map at level 1 and the pass level there, nothing scrolls, and the play panel opens.
  ASSERT_TRUE(game->RunUntil([] { return !PanelNames().empty(); }, 5));
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(ScrollPosition(), 0);
}

TEST_F(LevelMapTest, AStoredMapLevelOutsideTheMapIsReadWithinIt) {
  for (const int stored : {0, -7}) {
    Open(1, stored);
    EXPECT_THAT(ShownPages(), ElementsAre(0, 1, 2, 3, 4));
  }
  Open(1, 25'000);
  EXPECT_THAT(ShownPages(), UnorderedElementsAre(1997, 1998, 1999, 2000, 1996));
}

TEST_F(LevelMapTest, TilesRecycleAsTheMapScrollsAndStopAtItsEnds) {
  Open(1, 1);
  ScrollView& view = *Page().slider;
  // Down past the foot: no tile goes below page 0.
  view.SetNormalisedPosition({0, 0});
  game->Step(3);
  EXPECT_THAT(ShownPages(), ElementsAre(0, 1, 2, 3, 4));

  // To the top in one jump: every tile steps on until it is back in its bounds, in the same frame.
  view.SetNormalisedPosition({0, 1});
  game->Step();
  std::vector<int> pages = ShownPages();
  std::ranges::sort(pages);
  EXPECT_THAT(pages, ElementsAre(1995, 1996, 1997, 1998, 1999));
  game->Step(3);
  EXPECT_LE(std::ranges::max(ShownPages()), 1999);

  // Each tile shows its own levels, and the highest page ends at level 20000.
  for (const UI_Map* tile : Page().fiveMap) {
    EXPECT_EQ(tile->buttons.back()->level(), tile->index * 10 + 10);
  }
  EXPECT_TRUE(Page().mapContent->Find("Map")->FindDescendant("20000") != nullptr);
}

TEST_F(LevelMapTest, TheScrollNeverGoesAboveTheFoot) {
  Open(2, 1);
  // Level 1 would lie above the middle of the view only if the map went below its foot.
  EXPECT_GT(Page().GetLevelHeight(1), 0);
  EXPECT_EQ(ScrollPosition(), 0);
  game->Run(4);
  EXPECT_EQ(ScrollPosition(), 0);
}

TEST_F(LevelMapTest, AfterAWinTheMapEasesToTheNewLevelInThreeSecondsAndThenOffersIt) {
  // The return from a level leads, through the booster cards' step, to the scroll.
  Open(31, 14);
  ASSERT_TRUE(Page().moveSlider);
  const Object& marker = *Page().arrow;
  const Vec2 start = marker.LocalPosition();
  const float from = Page().startHeight;
  const float to = from + Page().moveDistance;
  EXPECT_LT(to, from);
  EXPECT_EQ(Page().GetLevelHeight(31), to);
  // The stored level is the new one from the start, so that leaving halfway does not scroll again.
  EXPECT_EQ(game->store().GetInt("tilvaUI_Map_MoveLevel"), 31);
  EXPECT_EQ(Pages::pages->control, 1);
  EXPECT_THAT(ButtonNames(), IsEmpty());

  game->Run(1.5);
  EXPECT_LT(ScrollPosition(), from);
  EXPECT_GT(ScrollPosition(), to);
  // Halfway through the time, halfway there, to within a frame.
  EXPECT_NEAR(ScrollPosition(), (from + to) / 2, 145);
  EXPECT_THAT(PanelNames(), IsEmpty());

  game->Run(1.52);
  EXPECT_FALSE(Page().moveSlider);
  EXPECT_EQ(Pages::pages->control, 0);
  EXPECT_NEAR(ScrollPosition(), to, 1);
  const auto [page, button] = MainPageAnimationShow::Locate(31);
  const UI_Map& tile = *Page().fiveMap[page % 5];
  EXPECT_EQ(tile.index, page);
  EXPECT_TRUE(tile.buttons[button]->circle->IsActive());
  for (const UI_Map* other : Page().fiveMap) {
    for (const UI_Map_Button* stop : other->buttons) {
      if (stop != tile.buttons[button]) {
        EXPECT_FALSE(stop->circle->IsActive()) << stop->level();
      }
    }
  }
  // The marker has gone with the view, onto the new level's button.
  EXPECT_NEAR(marker.WorldPosition().y, tile.buttons[button]->object().WorldPosition().y, .05f);
  EXPECT_NE(marker.LocalPosition(), start);
  ASSERT_TRUE(game->RunUntil([] { return !PanelNames().empty(); }, 1));
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
}

TEST_F(LevelMapTest, AScrollFromTheFirstLevelToTheLastLeavesNoTileBehind) {
  Open(19995, 1);
  ASSERT_TRUE(Page().moveSlider);
  game->Run(3.1);
  const auto [page, button] = MainPageAnimationShow::Locate(19995);
  std::vector<int> pages = ShownPages();
  std::ranges::sort(pages);
  EXPECT_THAT(pages, ElementsAre(1995, 1996, 1997, 1998, 1999));
  EXPECT_EQ(page, 1999);
  // Far up the map a float is good to half a unit: the button still lies in the middle of the view.
  const Object& stop = Page().fiveMap[page % 5]->buttons[button]->object();
  const float from_middle = stop.WorldPosition().y - Page().rect->WorldPosition().y;
  EXPECT_NEAR(from_middle / Page().rect->WorldTransform().Vector({0, 1}).y, 0, 4);
}

/// Where level `level`'s stop lies from the middle of the view, in units of the map's page.
float FromTheMiddle(int level) {
  const auto [page, button] = MainPageAnimationShow::Locate(level);
  const Object& stop = Page().fiveMap[page % 5]->buttons[button]->object();
  return (stop.WorldPosition().y - Page().rect->WorldPosition().y) /
         Page().rect->WorldTransform().Vector({0, 1}).y;
}

TEST_F(LevelMapTest, TheCurrentLevelStaysInTheMiddleWhenTheWindowChangesHeight) {
  // Made on a tall window and then shortened, the view once kept the tall one's middle: on the short one the
  // level stood under the counters.
  for (const auto& [from, to] :
       {std::pair{Vec2i{1080, 2400}, Vec2i{1080, 1920}}, {{1080, 1920}, {1080, 2400}}}) {
    SCOPED_TRACE(from.y);
    Open(50, 50, from);
    ASSERT_TRUE(game->RunUntil([] { return !PanelNames().empty(); }, 5));
    EXPECT_NEAR(FromTheMiddle(50), 0, 1);
    SetWindowSize(to);
    game->Step(2);
    EXPECT_NEAR(FromTheMiddle(50), 0, 1);
  }
}

TEST_F(LevelMapTest, AScrollUnderWayEndsInTheMiddleOfAWindowThatChangedHeight) {
  Open(31, 14, {1080, 2400});
  ASSERT_TRUE(Page().moveSlider);
  game->Run(1);
  SetWindowSize({1080, 1920});
  game->Run(2.2);
  EXPECT_FALSE(Page().moveSlider);
  EXPECT_NEAR(FromTheMiddle(31), 0, 1);
}

TEST_F(LevelMapTest, TheCountersStandOnABarThatHidesTheMapOnEveryScreen) {
  for (const Vec2i& size : {Vec2i{1080, 1920}, Vec2i{1080, 2400}}) {
    SCOPED_TRACE(size.y);
    Open(5, 5, size);
    game->Run(1);
    const Object* bar = SceneRoot().FindDescendant("map_top_bar");
    ASSERT_NE(bar, nullptr);
    const Rect under = bar->WorldRect();
    for (const char* counter : {"Heart", "Gold", "Star"}) {
      const Rect over = SceneRoot().FindDescendant(counter)->WorldRect();
      EXPECT_TRUE(under.Contains(over.min) && under.Contains(over.max)) << counter;
    }
    // Up to the top of the screen.
    EXPECT_GE(under.max.y, Page().object().WorldRect().max.y);
  }
}

TEST_F(LevelMapTest, ALockedLevelOpensNothing) {
  Open(15, 15);
  game->Run(2);
  game->Do("press PlayPanel/close");
  game->Run(1);
  game->Do("press 16");
  game->Run(1);
  EXPECT_THAT(PanelNames(), IsEmpty());
  game->Do("press 14");
  game->Run(1);
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(game->store().GetInt("tilvaSelectLevel"), 14);
}

TEST(LevelMapInTheFishHome, WithTheFlagSetAndNoMapThePlayPanelStillOpens) {
  TestGame game({.start = {.first_scene = "fishmap", .home = HomeKind::map}});
  game.store().SetInt("tilvaPassLevel", 5);
  game.store().SetInt("tilvaUI_Map_MoveLevel", 3);
  game.Boot();
  EXPECT_EQ(MainPageAnimationShow::mainPage->mapNode, nullptr);
  ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty(); }, 5));
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  EXPECT_EQ(game.store().GetInt("tilvaUI_Map_MoveLevel"), 3);
}

/// How far the top of the main page's band lies below the top of the page, in pixels of the screen.
float BandDrop() {
  const Object& band = *MainPageAnimationShow::mainPage->node;
  const Object& page = *Pages::pages->recs[kMainPage];
  const float unit = page.WorldTransform().Vector({0, 1}).y;
  return (page.WorldRect().max.y - band.WorldRect().max.y) / unit;
}

TEST(LevelMapBand, DropsOnATallScreenAlsoAfterAResize) {
  const auto drop_at = [](Vec2i size) {
    TestGame game({.start = {.first_scene = "fishmap"}, .size = size});
    game.store().SetInt("tilvaPassLevel", 2);
    game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
    game.Run(.5);
    return BandDrop();
  };
  const float usual = drop_at({1080, 1920});
  EXPECT_NEAR(drop_at({1080, 2400}) - usual, MainPageAnimationShow::kTallScreenShift, .5f);

  TestGame game({.start = {.first_scene = "fishmap"}});
  game.Run(.5);
  for (const auto& [size, drop] : {std::pair{Vec2i{1080, 2400}, usual + 100},
                                   {{1080, 1920}, usual},
                                   {{1080, 2340}, usual + 100},
                                   {{1080, 2000}, usual}}) {
    SetWindowSize(size);
    game.Step(2);
    EXPECT_NEAR(BandDrop(), drop, .5f) << size.y;
  }
}

}  // namespace
}  // namespace tilva
