/*
 * Checks how lives are spent, bought and given back with time. The store holds the number of lives
 * and the second at which the next one is due, or 0 when none is; a Heart counter, or the refill
 * panel without one, brings both up to date from the game's clock. A life returns every 1800
 * seconds until there are 5. Tests set the two keys before adding a counter, because its start is
 * what catches up.
 */
#include <limits>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/util/ulti.h"
#include "meta/lives/heart.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kLives[] = "tilvaQelLoveCount";
constexpr char kNextLife[] = "tilvaResidueTime";

class LivesTest : public ScreenTest {
 protected:
  LivesTest() { game.Boot(); }

  static void AddCounter() {
    // The old counter goes at once, so that the new one starts from the stored values as after a
    // fresh load.
    if (Heart::heart) Heart::heart->object().DestroyNow();
    Object& canvas = SceneRoot().AddChild("canvas");
    canvas.Add<Canvas>(Layer::kHud);
    canvas.AddChild("counter").Add<Heart>();
  }

  /// 0 when no life is on its way.
  int SecondsToNextLife() { return Stored(kNextLife) == 0 ? 0 : Stored(kNextLife) - Ulti::GetNowTime(); }
};

TEST_F(LivesTest, TheCounterCatchesUpOnTheSameClock) {
  // A negative overdue means the life is still to come. At 100 seconds overdue one life is back
  // and the next is due in 1800 - 100 = 1700. At 4000 the gain is 1 + 4000 / 1800 = 3, which fills
  // 2 up to 5 and ends the wait. Seven lives are above a full set and are left as they are.
  const struct {
    int lives, overdue, lives_then, wait_then;
  } cases[] = {{2, -5, 2, 5},   {2, 0, 3, 1800},    {2, 100, 3, 1700},
               {2, 4000, 5, 0}, {1, 3600, 4, 1800}, {7, 10, 7, 0}};
  for (const auto& test : cases) {
    Store(kLives, test.lives);
    Store(kNextLife, Ulti::GetNowTime() - test.overdue);
    AddCounter();
    EXPECT_EQ(Stored(kLives), test.lives_then) << test.overdue;
    EXPECT_EQ(SecondsToNextLife(), test.wait_then) << test.overdue;
  }
}

TEST_F(LivesTest, ATimeOfTheNextLifeBeyondAWholeRefillIsRepaired) {
  constexpr int kWholeRefill = 5 * 1800;
  const int now = static_cast<int>(Ulti::GetNowTime());
  const struct {
    // A due time at most 9000 seconds ahead is believed. One second more cannot be real, so one
    // life is given and a new wait of 1800 begins. Times long past simply fill the lives.
    int next_life, lives_then, wait_then;
  } cases[] = {{std::numeric_limits<int>::min(), 5, 0}, {std::numeric_limits<int>::max(), 1, 1800},
               {now + kWholeRefill + 1, 1, 1800},       {now + kWholeRefill, 0, kWholeRefill},
               {now - kWholeRefill - 1, 5, 0},          {now - 3600, 3, 1800}};
  for (const auto& test : cases) {
    Store(kLives, 0);
    Store(kNextLife, test.next_life);
    AddCounter();
    EXPECT_EQ(Stored(kLives), test.lives_then) << test.next_life - now;
    EXPECT_EQ(SecondsToNextLife(), test.wait_then) << test.next_life - now;
  }
}

TEST_F(LivesTest, SpentLivesComeBackOneAtATime) {
  // A leftover due time with full lives: spending one must start a whole 30 minutes, not these 7
  // seconds.
  Store(kNextLife, Ulti::GetNowTime() + 7);
  AddCounter();
  EXPECT_THAT(VisibleTexts(), ElementsAre("Full", "5"));
  Heart::UseHeart();
  EXPECT_THAT(VisibleTexts(), ElementsAre("30:00", "4")) << "the time left over from before is dropped";
  game.Do("clock 1000");
  Heart::UseHeart();
  // The second life spent does not restart the wait: 1800 - 1000 = 800 seconds remain.
  EXPECT_EQ(SecondsToNextLife(), 800);

  game.Do("clock 800");
  game.Run(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("30:00", "4"));
  game.Do("clock 1800");
  game.Run(1);
  EXPECT_THAT(VisibleTexts(), ElementsAre("Full", "5"));
  EXPECT_EQ(Stored(kNextLife), 0);
}

TEST_F(LivesTest, LivesComeBackWhileTheAppIsInTheBackground) {
  Store(kLives, 1);
  AddCounter();
  SetAppPaused(true);
  game.Do("clock 5400");
  SetAppPaused(false);
  // 5400 seconds are three lives, added to the one left. Coming back to the foreground is enough
  // to book them, with no frame run in between.
  EXPECT_EQ(Stored(kLives), 4);
}

TEST_F(LivesTest, InfiniteLivesAreFreeAndRefillOnlyUnderACounterThatSawThem) {
  for (const bool seen : {true, false}) {
    Store(kLives, 0);
    // The order decides the ending. A counter added during the infinite time fills the lives to 5
    // when it runs out; one that was there before leaves them at 0 with the next life on its way.
    if (!seen) AddCounter();
    UserData::AddLoveInfinite(62);
    if (seen) AddCounter();
    EXPECT_TRUE(Heart::UseHeart());
    game.Run(1);
    // Here the 62 are seconds, one of which has passed.
    EXPECT_THAT(VisibleTexts(), ElementsAre("01:01"));
    game.Run(62);
    EXPECT_THAT(VisibleTexts(), Contains(seen ? "5" : "0"));
    EXPECT_EQ(SecondsToNextLife() > 0, !seen);
  }
}

TEST_F(LivesTest, ARefillIsPaidOnlyWhenItIsNeededAndAffordable) {
  Store(kLives, 1);
  // One coin short of the price of 900, so the coin shop opens over the panel.
  Store("tilvaCoin", 899);
  AddCounter();
  Press("lives");
  Press("BuyLovePanelUI/buy");
  EXPECT_THAT(PanelNames(), ElementsAre("BuyLovePanelUI", "BuyGoldPanel"));
  Press("BuyGoldPanel/close");

  Store("tilvaCoin", 2000);
  DoubleTap("BuyLovePanelUI/buy");
  // 2000 - 900, taken once in spite of the double tap.
  EXPECT_EQ(Stored("tilvaCoin"), 1100);
  EXPECT_EQ(Stored(kLives), 5);
  EXPECT_EQ(Stored(kNextLife), 0);

  Open("BuyLovePanelUI");
  // With full lives the button just closes the panel and costs nothing.
  Press("BuyLovePanelUI/buy");
  EXPECT_EQ(Stored("tilvaCoin"), 1100);
  EXPECT_THAT(PanelNames(), IsEmpty());
  Press("lives");
  EXPECT_THAT(PanelNames(), ElementsAre("AddFreeHeartPanel"));
}

TEST_F(LivesTest, WithoutACounterThePanelKeepsTheClockAndAVideoRefills) {
  Store(kLives, 0);
  Store(kNextLife, Ulti::GetNowTime() + 62);
  Open("BuyLovePanelUI");
  game.Run(0.5);
  EXPECT_THAT(VisibleTexts(), Contains("01:01"));
  // The life that was due is booked by the open panel, as no Heart exists in this test.
  game.Run(62);
  EXPECT_EQ(Stored(kLives), 1);
  Press("BuyLovePanelUI/video");
  WatchVideo();
  EXPECT_EQ(Stored(kLives), 5);
}

TEST_F(LivesTest, TheStashKeysActOnlyInDebugMode) {
  Store(kLives, 3);
  AddCounter();
  for (const bool debug : {false, true}) {
    Configuration::debugmode = debug;
    // Three presses of H from 3 lives stop at 5, and J adds one to the stash. Without debug mode
    // neither key changes anything.
    for (const char key : {'H', 'H', 'H', 'J'}) game.PressKey(KeyOf(key));
    EXPECT_EQ(Stored(kLives), debug ? 5 : 3);
    EXPECT_EQ(Stored("tilvaquenbrol_Stach"), debug ? 1 : 0);
  }
}

}  // namespace
}  // namespace tilva
