/*
 * Checks the player's stored data against a test engine with a settable clock and an in-memory
 * view of the settings store. Tests write through the accessors and read the raw keys, or plant
 * raw values and read them through the accessors, so key names, formats and limits are held from
 * both sides. Restart begins a new run on the same store, which separates what is saved from what
 * lasts only for a run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "foundation/player/configuration.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "foundation/util/ulti.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using namespace UserData;
using Configuration::Difficulty;
using testing::ElementsAre;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

TEST(Clocks, AreLocalAndRoundAsStoredTimesExpect) {
  TestEngine game;
  game.clock =
      ManualClock({.year = 1970, .month = 1, .day = 2, .hour = 23, .minute = 59, .second = 58}, 8 * kHour);
  game.clock.Advance(0.5);
  // GetNowTime rounds a half second to the even number: 172798.5 gives 172798 here, and 172799.5
  // gives 172800 a second later.
  EXPECT_EQ(Ulti::GetNowTime(), 2 * kDay - 2);
  EXPECT_EQ(Ulti::GetNowTime_Hours(), "23_59_58");
  game.clock.Advance(1);
  EXPECT_EQ(Ulti::GetNowTime(), 2 * kDay);
  // Counts from the start of year 1, which lies 62,135,596,800 s before 1970, and drops the
  // fraction, so it is one behind GetNowTime at this moment.
  EXPECT_EQ(Ulti::GetCurrentSecond(), 62'135'596'800 + 2 * kDay - 1);
  EXPECT_EQ(Ulti::GetNowTime_Day(), "19700102");
  game.clock.Advance(0.5);
  EXPECT_EQ(Ulti::GetNowTime_Day(), "19700103");
}

TEST(Clocks, TheWeekendRunsOutOnSundayNight) {
  TestEngine game;
  // The weekend ends at 23:59:59 on Sunday the 7th, not at midnight. The first second of Saturday
  // therefore leaves 172,799 s and its last leaves 86,400; Friday and Monday give 0.
  const std::pair<CalendarTime, int> cases[] = {
      {{2027, 3, 5, 23, 59, 59}, 0}, {{2027, 3, 6, 0, 0, 0}, 2 * kDay - 1}, {{2027, 3, 6, 23, 59, 59}, kDay},
      {{2027, 3, 7, 23, 59, 58}, 1}, {{2027, 3, 7, 23, 59, 59}, 0},         {{2027, 3, 8, 0, 0, 0}, 0},
  };
  for (const auto& [time, left] : cases) {
    game.clock.SetLocalTime(time);
    EXPECT_EQ(Ulti::WeekendRemainingTimeSeconds(), left) << time.day;
  }
}

TEST(RandomInt, CoversItsRangeButNeverMinusOne) {
  TestEngine game;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Ulti::RandomInt(-3, 2));
  // The upper bound 2 is excluded and -1 is passed over, which leaves four values out of the range
  // from -3.
  EXPECT_THAT(drawn, ElementsAre(-3, -2, 0, 1));
}

TEST(RewardControl, AddsUpRewardsOfOneType) {
  RewardControl bundle;
  bundle.Add(3, 2), bundle.Add(5, 1), bundle.Add(3, 4);
  // Type 3 keeps the place of its first reward and sums to 2 + 4 = 6. The two lists must stay in
  // step, as an entry is a type and a number at the same index.
  EXPECT_THAT(bundle.ltype, ElementsAre(3, 5));
  EXPECT_THAT(bundle.lnum, ElementsAre(6, 1));
}

TEST(PlayerData, KeysAndFormatsAreThoseOfSavedGames) {
  TestEngine game;
  DB_SignOk.Set(true);
  DB_QelKeyBoxLastTime.Set(63'000'000'000);
  DB_QelSignLastGetCount_7(1, 12, 2, true);
  DB_PropsSkill(PropsSkillType::PropsSkill_3, true, 2);
  DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2, true, -3);
  DB_pigbkCoinCount.Set(12000);
  DB_QelFreeRewardIndex.Set(5);
  DB_QelLevelBoxNumber.Set(11);
  DB_QelLevelBoxPassNumber.Set(9999);
  DB_PhbName.Set("élan|a,b");
  DB_ToDayCatTask({"7", "10"});
  LevelManager::SetLevel(-5);
  Configuration::Use_Background_Unlocked_Box(2);

  // Several values are stored otherwise than given: -3 as 0, 12000 as 10000, index 5 as 0, 11 as
  // 10, 9999 as 5000 and level -5 as 1. The name gains a capital, and its bar and comma become
  // spaces. The sign-in key contains the day, so that flag lapses when the date changes.
  const SettingsStore::Values expected = {
      {"tilvaqelSignOk20270302", 1},         {"tilvaKeyBoxLastTime", "63000000000"},
      {"tilvaSignLastGetCount_7112", 2},     {"tilvaPropsSkill12", 2},
      {"tilvaPlayPropsSkill2", 0},           {"tilvapigbk", 10000},
      {"tilvaFreeRewardIndex", 0},           {"tilvaLevelBoxNumber", 10},
      {"tilvaLevelBoxPassNumber", 5000},     {"tilvaPhbName1", "Élan a b"},
      {"tilvaToDayCatTask", "7,10,"},        {"tilvaSelectLevel", 1},
      {"tilvaBackground_Unlocked_Box_2", 1},
  };
  EXPECT_THAT(game.store.values(), testing::IsSupersetOf(expected));
}

TEST(PlayerData, StocksStopAtTheirLimitAndNeverFallBelowZero) {
  constexpr int kMost = std::numeric_limits<int>::max();
  TestEngine game;
  DB_Coin.Set(kMost);
  DB_Coin.Add(1000);
  // The -10 must count as 0. Were it kept, the two additions below would end 9 short of the
  // maximum.
  DB_NewStar.Set(-10);
  DB_NewStar.Add(kMost);
  DB_NewStar.Add(1);
  DB_PropsSkill(PropsSkillType::PropsSkill_0, true, kMost);
  DB_PropsSkill(PropsSkillType::PropsSkill_0, true, kMost);
  DB_CatTaskValue("3", kMost, true);
  DB_CatTaskValue("3", 5, true);
  DB_QelKeyBoxCount.Add(std::numeric_limits<int>::min());
  EXPECT_THAT(game.store.values(), testing::IsSupersetOf(SettingsStore::Values{
                                       {"tilvaCoin", kMost},
                                       {"tilvaNewStar", kMost},
                                       {"tilvaPropsSkill0", kMost},
                                       {"tilvaCatTaskValue3", kMost},
                                       {"tilvaKeyBoxCount", 0},
                                   }));

  // Negative stocks, as a damaged or edited store may hold, read as none and are stored so.
  const std::pair<const char*, std::function<int()>> stocks[] = {
      {"tilvaCoin", [] { return DB_Coin.Get(); }},
      {"tilvaNewStar", [] { return DB_NewStar.Get(); }},
      {"tilvaFishCoin", [] { return DB_FishCoin.Get(); }},
      {"tilvaPropsSkill2", [] { return DB_PropsSkill(PropsSkillType::PropsSkill_2); }},
      {"tilvaPlayPropsSkill1", [] { return DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_1); }},
      {"tilvaFishCount4", [] { return DB_FishCount(4); }},
      {"tilvaQelLoveCount", [] { return GetUserLoveCount(); }}};
  for (const auto& [key, read] : stocks) {
    game.store.SetInt(key, -500);
    EXPECT_EQ(read(), 0) << key;
    // The default of 1 tells a stored 0 from a missing key, so this proves that reading wrote the
    // correction back.
    EXPECT_EQ(game.store.GetInt(key, 1), 0) << key;
  }
}

TEST(PlayerData, TimesAfter2038AreKeptWhole) {
  TestEngine game;
  game.clock.SetLocalTime({.year = 2100, .month = 1, .day = 1});
  const int64_t now = Ulti::GetNowTime();
  EXPECT_GT(now, int64_t{std::numeric_limits<int>::max()});
  // This one takes minutes, so 30 becomes 1800 s, while AddLoveInfinite takes seconds.
  addTimeSkill(10, 30);
  AddLoveInfinite(600);
  AddLoveCount(1);
  EXPECT_EQ(GetSkillTime(10), 1800);
  EXPECT_EQ(GetLoveInfinite(), 600);
  EXPECT_EQ(game.store.GetInt64("tilvaNSkilltime10"), now + 1800);
  EXPECT_EQ(game.store.GetInt64("tilvaqelGetLoveInfinite"), now + 600);
}

TEST(PlayerData, OddStoredValuesAreReadStrictly) {
  TestEngine game;
  game.store.SetInt("tilvaPayIsSuccess", 2);
  game.store.SetString("tilvaKeyBoxLastTime", "soon");
  game.store.SetString("tilvaquenbrol_Double", "");
  EXPECT_FALSE(DB_QelPayIsSuccess.Get());
  // Text that is not a number raises an exception when it is read instead of passing for 0.
  EXPECT_THROW(QelIsInKeyBoxActiveIng(), std::invalid_argument);
  EXPECT_THROW(Configuration::Doubleing(), std::invalid_argument);
}

TEST(PlayerData, APassLevelBelowTheFirstReadsAsTheFirst) {
  TestEngine game;
  for (const int stored : {0, -1, std::numeric_limits<int>::min()}) {
    // Written straight to the store, so it is the getter that has to raise the value to 1.
    game.store.SetInt(DB_PassLevel.key, stored);
    EXPECT_EQ(DB_PassLevel.Get(), 1) << stored;
  }
  game.store.SetInt(DB_PassLevel.key, 7);
  EXPECT_EQ(DB_PassLevel.Get(), 7);
}

TEST(NewDay, RollsOverOnceADayAndOnlyAsARunBegins) {
  TestEngine game;
  const auto tasks = DB_ToDayCatTask();
  EXPECT_EQ(std::set(tasks.begin(), tasks.end()).size(), 5u);
  DB_CatTaskValue(tasks[0], 3, true);
  DB_SignOk.Set(true);

  game.Restart();
  EXPECT_EQ(DB_CatTaskValue(tasks[0]), 3);
  game.clock.Advance(kDay);
  // A new date during a run leaves the day count alone until the next start, but the sign-in flag
  // is already unset because its key contains the date.
  EXPECT_EQ(DB_GameDayCount.Get(), 1);
  EXPECT_FALSE(DB_SignOk.Get());

  // The same seed draws the same tasks again.
  game.Restart();
  EXPECT_EQ(DB_GameDayCount.Get(), 2);
  EXPECT_EQ(DB_CatTaskValue(tasks[0]), 0);
}

TEST(NewDay, HotSalesAlternateFromLevelTwelveAndLastAnHour) {
  TestEngine game;
  const auto sales_next_day = [&](int level) {
    // The level has to be set before the restart, since the day's sale is chosen as the run
    // begins.
    DB_PassLevel.Set(level);
    game.clock.Advance(kDay);
    game.Restart();
    return std::pair(DB_Hot1_OpenState(), DB_Hot2_OpenState());
  };
  EXPECT_EQ(sales_next_day(11), std::pair(false, false));
  EXPECT_EQ(sales_next_day(12), std::pair(false, true));
  EXPECT_EQ(sales_next_day(12), std::pair(true, false));
  // The sale is open for 3600 s: still on at 3599, over at exactly 3600.
  game.clock.Advance(kHour - 1);
  EXPECT_TRUE(DB_Hot1_OpenState());
  game.clock.Advance(1);
  EXPECT_FALSE(DB_Hot1_OpenState());
  EXPECT_EQ(game.store.GetInt("tilvaHot1_OpenState"), 0);
}

TEST(Lives, GiftsMayExceedFiveAndBringTheFullTimeForward) {
  TestEngine game;
  int refreshes = 0;
  lives_given.Connect([&] { ++refreshes; });
  DelLoveCount(2);
  AddLoveCount(0);
  AddLoveCount(4);
  AddLoveFull();
  // 5 - 2 + 4 = 7, and AddLoveFull does not cut the surplus back to five.
  EXPECT_EQ(GetUserLoveCount(), 7);
  // The full time moves forward by one ResLoveTime for each of the four lives given.
  EXPECT_EQ(QelFullLoveTime.Get(), -4 * ResLoveTime);
  EXPECT_EQ(refreshes, 1);
  DelLoveCount(9);
  EXPECT_EQ(GetUserLoveCount(), 0);
}

TEST(Lives, InfiniteOnesCostNothingAndEndInARefill) {
  TestEngine game;
  QelLoveCount.Set(2);
  AddLoveInfinite(60);
  AddLoveInfinite(60);
  DelLoveCount(1);
  EXPECT_EQ(GetLoveInfinite(), 120);
  // While the infinite time runs the count reads 5; the stored 2 lies untouched beneath and shows
  // again once the 120 s are over.
  EXPECT_EQ(GetUserLoveCount(), 5);
  game.clock.Advance(120);
  EXPECT_EQ(GetUserLoveCount(), 2);

  // Adding zero seconds triggers the refill. With no add_hearts set the lives are filled directly;
  // with one set, it is asked for five.
  AddLoveInfinite(0);
  EXPECT_EQ(GetUserLoveCount(), 5) << "without the lives widget";
  QelLoveCount.Set(1);
  int asked_of_widget = 0;
  add_hearts = [&](int lives) { asked_of_widget = lives; };
  AddLoveInfinite(0);
  EXPECT_EQ(asked_of_widget, 5);
}

TEST(TimedRewards, ExtendFromTheirEndOrFromNowOnceOver) {
  TestEngine game;
  const auto add_half_an_hour = [] { addTimeSkill(11, 30), Configuration::AddDoubleTime(30); };
  add_half_an_hour();
  game.clock.Advance(kDay);
  EXPECT_FALSE(Configuration::Doubleing());
  add_half_an_hour();
  add_half_an_hour();
  // The first half hour ran out a day ago, so the next two count from now: 1800 + 1800 = 3600.
  // Extending the old end would leave both already over.
  EXPECT_EQ(GetSkillTime(11), kHour);
  EXPECT_EQ(GetSkillTime(10), 0);
  EXPECT_TRUE(Configuration::Doubleing());
  EXPECT_EQ(Configuration::GetDoubleTime(), std::to_string(Ulti::GetCurrentSecond() + kHour));
}

TEST(Difficulty, EasesWithEachFailureOnThePassLevel) {
  TestEngine game;
  DB_PassLevel.Set(5);
  EXPECT_EQ(Configuration::buysetpnandu(), (Difficulty{10, 5}));
  DB_PassLevel.Set(6);
  EXPECT_EQ(Configuration::loadgamenandu(), (Difficulty{60, 8}));
  // Each call to buysetpnandu counts one more failure on level 6 and moves a gear on, and the last
  // gear repeats. The loadgamenandu call above adds none, so the stored count is 4.
  for (const Difficulty gear : {Difficulty{90, 7}, {100, 6}, {100, 5}, {100, 5}}) {
    EXPECT_EQ(Configuration::buysetpnandu(), gear);
  }
  EXPECT_EQ(game.store.GetInt("tilvadbfl_6"), 4);
}

TEST(LevelHandover, StartsAfreshInEveryRun) {
  TestEngine game;
  GameManager::gameEndState = GameEndState::Win;
  DataManager::playUsePropsList = {PlayPropsSkillType::PlayPropsSkill_1};
  // Both values are globals that outlive a run within the process, so the restart has to reset
  // them explicitly.
  game.Restart();
  EXPECT_EQ(GameManager::gameEndState, GameEndState::Exit);
  EXPECT_TRUE(DataManager::playUsePropsList.empty());
}

}  // namespace
}  // namespace tilva
