/*
 * Checks the buying of decoration items from the area button: its states, the curves of the
 * flights, the layout round the background, the guided first purchase and the bookkeeping of stars
 * and coins. The layout and curve checks call plain functions or read button positions, while the
 * others play the home through a `TestGame`. Helpers bring the home to rest before they press the
 * area button, because panels may open on their own and would stand in the way. The longest test
 * kills and restarts the game over one stored folder and compares the final balance with the price
 * tables.
 */
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "devtools/drive/screen_contents.h"
#include "engine/core/errors.h"
#include "engine/core/scene.h"
#include "foundation/player/user_data.h"
#include "home/arrival/home_guide.h"
#include "home/data/home_data.h"
#include "home/decoration/area_button.h"
#include "home/decoration/area_flights.h"
#include "home/decoration/backgrounds.h"
#include "home/decoration/decoration_state.h"
#include "home/pager/pages.h"
#include "tests/support/screen_test.h"
#include "tests/support/temporary_folder.h"

namespace tilva {
namespace {

using State = AreaButton::State;

constexpr int kAllItems = 61;
constexpr int kChestCoins = 200;

HeadlessOptions HubHome(const std::string& first_scene = "fishmap", const std::string& data_folder = "") {
  return {.start = {.first_scene = first_scene, .home = HomeKind::hub, .team_mode = true},
          .drawing = true,
          .data_folder = data_folder};
}

/// A player of level 3 with plenty of stars, in the slider home with its decoration.
void StoreAPlayer(SettingsStore& store) {
  // The kill test subtracts all prices from these 400 stars, so the amount must cover every area,
  // and a change here needs the same change there.
  store.SetInt("tilvafishgame", 1);
  store.SetInt("tilvaPassLevel", 3);
  store.SetInt("tilvaquenbrol_Main_Guide_1", 1);
  store.SetInt("tilvaNewStar", 400);
}

// `Pages::pages` is tested first, as it can be null while no home is loaded.
bool AtRest() { return Pages::pages && Pages::pages->control == 0 && PanelNames().empty(); }

/// Waits for the home to be at rest, closing the panels that open, then presses the area button.
void StartTheNextStep(TestGame& game) {
  // Forty tries of half a second give the home up to 20 seconds. If the button is still not there,
  // the failure names the scene and the open panels.
  for (int tries = 0; !AtRest() && tries < 40; ++tries) {
    if (!PanelNames().empty()) game.PressKey(Key::kEscape);
    game.Run(.5);
  }
  if (std::ranges::count(ButtonNames(), "area_button") == 0)
    Fail("no area button in {}, panels [{}]", LoadedSceneName(), fmt::join(PanelNames(), " "));
  game.Do("press area_button");
}

void TakeTheNextStep(TestGame& game) {
  StartTheNextStep(game);
  game.Run(2);
}

// In area 0 the first item can be bought with 1 star but not with 0. At index 9 its items are all
// bought, so the button offers the chest, and once that is opened, the next scene. Area 5 with its
// chest opened has nothing after it, and area 6, past the last, counts as completed too, whatever
// the stars.
TEST(Decoration, TheButtonShowsTheNextStep) {
  TestGame game(HubHome());
  game.store().SetInt("tilvafishgame", 1);
  game.store().SetInt("tilvaPassLevel", 3);
  game.Boot();
  game.Run(1);
  AreaButton& button = *AreaButton::areaButton;
  const struct {
    int area, index, stars;
    bool box;
    State state;
  } kCases[] = {
      {0, 0, 0, false, State::getStar},   {0, 0, 1, false, State::unlockItem},
      {0, 9, 0, false, State::getBox},    {0, 9, 0, true, State::unlockScene},
      {5, 12, 0, true, State::completed}, {6, 0, 50, false, State::completed},
  };
  for (const auto& [area, index, stars, box, state] : kCases) {
    SCOPED_TRACE(testing::Message() << area << ", " << index << ", " << stars);
    decoration::SetArea(area);
    decoration::SetIndex(index);
    decoration::SetBoxOpened(area, box);
    UserData::DB_NewStar.Set(stars);
    button.UpdateState();
    EXPECT_EQ(button.state, state);
  }
}

// The star's curve is compared with 0 by an absolute tolerance, since a float comparison at zero
// allows almost no rounding. The sparkle's values fit a cubic that slows towards its end: at .5, 1
// - .5 * .5 * .5 = .875.
TEST(Decoration, FlightsEaseAlongTheirCurves) {
  EXPECT_NEAR(StarFlightShare(0), 0, 1e-6);
  EXPECT_FLOAT_EQ(StarFlightShare(.5f), .5f);
  EXPECT_FLOAT_EQ(StarFlightShare(1), 1);
  EXPECT_FLOAT_EQ(SparkleFlightShare(0), 0);
  EXPECT_FLOAT_EQ(SparkleFlightShare(.5f), .875f);
  EXPECT_FLOAT_EQ(SparkleFlightShare(1), 1);
}

TEST(Decoration, TheBackgroundFitsBetweenTheBars) {
  // Upright, the width fills the screen; on a narrow one, the height between the bars, up to a limit.
  EXPECT_FLOAT_EQ(BackgroundScale({1080, 1570}, .5625f, .7f), 1080.f / 1535);
  // By width alone the scale would be 600 / 1535, about .39, so the height decides here and is cut
  // at .7. The upright case above gives about .704, which shows that the limit does not hold for a
  // scale taken from the width.
  EXPECT_FLOAT_EQ(BackgroundScale({600, 1920}, .3125f, .7f), .7f);
  EXPECT_FLOAT_EQ(BackgroundScale({1920, 1080}, 16.f / 9, .7f), 1920.f / 1535);
}

TEST(Decoration, TheSideColumnsHangUnderTheCountersOnEveryScreen) {
  // On a tall screen the background lowers the band of counters, and the columns beside it go down too.
  constexpr float kClearOfTheCounters = 80;
  for (const Vec2i& size : {Vec2i{1080, 1920}, Vec2i{1080, 2400}}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
    // The screen size is an option given at construction, so each size gets a game of its own.
    HeadlessOptions options = HubHome();
    options.size = size;
    TestGame game(options);
    StoreAPlayer(game.store());
    game.Run(4);
    for (int tries = 0; !PanelNames().empty() && tries < 10; ++tries) {
      game.PressKey(Key::kEscape);
      game.Run(1);
    }
    // Points go up the screen.
    EXPECT_GT(PointOfButton("lives").y, PointOfButton("star_chest").y + kClearOfTheCounters);
    EXPECT_GT(PointOfButton("stars").y, PointOfButton("level_chest").y + kClearOfTheCounters);
  }
}

TEST(Decoration, AFirstWinLandsInTheHubAndARestartGuidesToTheDecoration) {
  TestGame game(HubHome("fishhome"));
  game.Run(4);
  game.Do("autoplay");
  game.Run(2);
  game.Do("press WINUIPanel/continue");
  game.Run(6);
  EXPECT_EQ(game.Ask("state")["scene"], "HomeMap");

  game.Restart();
  game.Run(6);
  EXPECT_EQ(game.Ask("state")["scene"], "fishmap");
  // Both pointers are used or relied on below, so the test stops here if the guide or the button
  // is not there. The guide is already stored as done while it still holds the button up on its
  // layer.
  ASSERT_TRUE(Main_Guide::self && AreaButton::areaButton);
  EXPECT_EQ(kHomeGuideDone.Get(), 1);
  EXPECT_EQ(AreaButton::areaButton->object().Find("area_button")->EffectiveSorting().layer, Layer::kGuide);
  game.Do("press area_button");
  game.Run(4);
  EXPECT_EQ(decoration::Index(), 1);
}

/// Every item of every area bought through its flights, and every chest opened, with the game killed at odd
/// frames all the way: nothing is paid twice, and nothing is lost.
TEST(Decoration, EveryItemAndChestIsPaidOnceThoughTheGameIsKilledAtAnyMoment) {
  // Declared before the game so that it is destroyed after it: the folder holds the store that has
  // to outlive each `Restart`.
  TemporaryFolder folder;
  TestGame game(HubHome("fishmap", folder.path()));
  StoreAPlayer(game.store());
  game.Boot();
  game.Run(3);
  int steps = 0, bought = 0;
  // The limit of 200 steps ends the loop even if the decoration never completes; the state check
  // after it then fails.
  for (; decoration::Area() < decoration::kAreas && AreaButton::areaButton->state != State::completed &&
         steps < 200;
       ++steps) {
    // A step counts as a purchase when the index grows by exactly one. Opening a chest or moving
    // to the next area does not count, nor do the steps cut short below, so `bought` is just a
    // lower bound.
    const int index = decoration::Index();
    TakeTheNextStep(game);
    if (decoration::Index() == index + 1) ++bought;
    if (steps % 7 == 3) {
      // Mid-flight, or mid-chest.
      StartTheNextStep(game);
      // The kill comes on steps 3, 10, 17 and so on, after as many frames, taken modulo 40: step
      // 45 is cut after 5 frames. The moment therefore wanders through the flights and chests.
      game.Step(steps % 40);
      game.Restart();
      game.Boot();
      game.Run(4);
    }
  }
  EXPECT_EQ(AreaButton::areaButton->state, State::completed);
  // An item paid twice would leave fewer stars than 400 less the prices, and one given for nothing
  // would leave more. The coins do the same for the chests.
  int stars_spent = 0;
  for (int area = 0; area < decoration::kAreas; ++area) {
    EXPECT_TRUE(decoration::IsBoxOpened(area)) << area;
    for (const int price : decoration::Prices(area)) stars_spent += price;
  }
  EXPECT_GE(bought, 1);
  EXPECT_EQ(UserData::DB_NewStar.Get(), 400 - stars_spent);
  EXPECT_EQ(UserData::DB_Coin.Get(), decoration::kAreas * kChestCoins);
  // The sums above come from the game's own tables, so a fixed count is what notices an item
  // dropped from them.
  int items = 0;
  for (int area = 0; area < decoration::kAreas; ++area) items += decoration::ItemCount(area);
  EXPECT_EQ(items, kAllItems);
}

}  // namespace
}  // namespace tilva
