/*
 * Checks how the hub's top bar shows lives: the count, the countdown to the next one, the full
 * sign and the hours of infinite lives. The stored count and the stored time of the next life are
 * the source, and the bar reads them again on a tick of about a second or when told to. Tests
 * write the store after booting, make the bar read it, and compare labels with stored values. A
 * last test compares the lives given over time in the hub with those given in the fish tank.
 */
#include "engine/draw/label.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "foundation/util/ulti.h"
#include "home/hub/top_bar.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

constexpr char kLivesKey[] = "tilvaQelLoveCount";
// A moment on the game's clock in seconds, not a duration; 0 means that no life is on the way.
constexpr char kNextLifeKey[] = "tilvaResidueTime";

class HubTopBarTest : public ScreenTest {
 protected:
  HubTopBarTest() : ScreenTest("HomeMap") { Store("tilvafishgame", 1); }

  /// `lives` are stored and the next arrives in `wait` seconds.
  void Expect(int lives, int wait) {
    // Booting again keeps the bar that is already there, so its labels still show the previous
    // call's values until it reads the new ones.
    game.Boot();
    Store(kLivesKey, lives);
    Store(kNextLifeKey, Ulti::GetNowTime() + wait);
    TopUIPanel::instance->CalcTime();
    TopUIPanel::instance->LoadTime();
  }

  static std::string ShownLives() {
    return TopUIPanel::instance->LoveObj->Find("LoveText")->Get<Label>()->text();
  }
  static bool ShowsFull() { return TopUIPanel::instance->LoveObj->Find("Full")->IsActive(); }
  static std::string Countdown() { return TopUIPanel::instance->LiveTime->text(); }
};

TEST_F(HubTopBarTest, TheCountdownIsThatOfTheNextLifeOnTheGamesOneClock) {
  // A wait of 0 already shows the full sign, though the label still says 4. The case of 2 lives
  // has to stay last: the checks after the loop expect its count and countdown to be on the bar
  // still.
  const struct {
    int lives, wait;
    std::string shown, countdown;
    bool full;
  } kCases[] = {
      {4, 1800, "4", "30:00", false},
      {3, 1, "3", "00:01", false},
      {4, 0, "4", "", true},
      {2, 600, "2", "10:00", false},
  };
  for (const auto& [lives, wait, shown, countdown, full] : kCases) {
    SCOPED_TRACE(testing::Message() << lives << " lives, " << wait << " s");
    Expect(lives, wait);
    EXPECT_EQ(ShownLives(), shown);
    EXPECT_EQ(ShowsFull(), full);
    if (!full) {
      EXPECT_EQ(Countdown(), countdown);
    }
  }

  // Once all are due, the stored lives are full at once, and the bar shows it at its next tick.
  Expect(4, -1);
  EXPECT_EQ(Stored(kLivesKey), 5);
  EXPECT_EQ(Stored(kNextLifeKey), 0);
  EXPECT_EQ(Stored("tilvaQelFullLoveTime"), 0);
  EXPECT_EQ(ShownLives(), "2");
  EXPECT_EQ(Countdown(), "10:00");
  // Just over a second, enough for one tick.
  game.Run(1.1);
  EXPECT_EQ(ShownLives(), "5");
  EXPECT_TRUE(ShowsFull());
}

TEST_F(HubTopBarTest, BelowFullLivesWithNoneOnTheWayOneIsStarted) {
  game.Boot();
  Store(kLivesKey, 3);
  Store(kNextLifeKey, 0);
  game.Run(2);
  EXPECT_EQ(ShownLives(), "3");
  // The wait of 1800 s began about a second before the run ended, so one second of it is gone.
  // From 3 lives the fourth comes at this time and the fifth, which fills the stock, 1800 s later.
  EXPECT_EQ(Stored(kNextLifeKey), Ulti::GetNowTime() + 1800 - 1);
  EXPECT_EQ(Stored("tilvaQelFullLoveTime"), Stored(kNextLifeKey) + 1800);
  // A life given anywhere shows at once.
  UserData::AddLoveCount(1);
  EXPECT_EQ(ShownLives(), "4");
}

TEST_F(HubTopBarTest, InfiniteLivesShowTheirHours) {
  game.Boot();
  // 90061 seconds: the hours go on past 24 to 25 instead of turning into a day.
  UserData::AddLoveInfinite(24 * 3600 + 3600 + 60 + 1);
  TopUIPanel::instance->RefreshLive();
  EXPECT_TRUE(TopUIPanel::instance->LoveInfiniteObj->IsActive());
  EXPECT_FALSE(TopUIPanel::instance->LoveObj->IsActive());
  EXPECT_EQ(TopUIPanel::instance->liveInfiniteTime->text(), "25:01:01");
}

TEST_F(HubTopBarTest, TheKeysThatGiveAndTakeLivesAreForMakersOnly) {
  game.Boot();
  // One key is pressed once and the other twice, so that a gift and a loss could not cancel out
  // and hide that the keys work.
  game.PressKey(KeyOf('N'));
  game.PressKey(KeyOf('M'));
  game.PressKey(KeyOf('M'));
  EXPECT_EQ(UserData::GetUserLoveCount(), 5);
}

/// The lives and the time of the next one after each of a dozen hops of the clock, from two spent lives. With
/// `through_the_hub` every other hop is spent in the hub.
std::vector<std::pair<int, int>> LivesOverTime(bool through_the_hub) {
  TestGame game({.start = {.first_scene = "fishmap"}});
  game.store().SetInt("tilvafishgame", 1);
  game.store().SetInt("tilvaPassLevel", 2);
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  game.Boot();
  game.store().SetInt(kLivesKey, 3);
  game.store().SetInt(kNextLifeKey, Ulti::GetNowTime() + 1800);
  std::vector<std::pair<int, int>> seen;
  for (int hop = 0; hop < 12; ++hop) {
    // The hops are 700, 1000 and 1300 s in turn, so lives fall due in the middle of a hop. The two
    // missing lives need 3600 s, which the fourth hop passes at 3700; the others show that a full
    // stock stays full.
    game.Do("clock " + std::to_string(700 + 300 * (hop % 3)));
    if (through_the_hub) Transition::LoadLevel(hop % 2 ? SceneType::fishmap : SceneType::HomeMap);
    game.Run(3);
    seen.emplace_back(game.store().GetInt(kLivesKey), game.store().GetInt(kNextLifeKey));
  }
  return seen;
}

// The lists hold absolute times, so the runs must agree on when the next life comes after every
// hop, not just on the final count.
TEST(HubLives, TheHubAndTheFishTankGiveTheSameLivesAtTheSameTimes) {
  const auto in_the_tank = LivesOverTime(false);
  EXPECT_EQ(in_the_tank.back(), std::pair(5, 0));
  EXPECT_EQ(LivesOverTime(true), in_the_tank);
}

}  // namespace
}  // namespace tilva
