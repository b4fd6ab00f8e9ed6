// A hundred days of the treasure hunt, the battle pass and the offline rewards, played through the screens.

#include <algorithm>
#include <map>

#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/rewards/grants.h"
#include "foundation/util/ulti.h"
#include "home/pager/pages.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/offline/offline_rules.h"
#include "meta/treasure_hunt/hunt_rules.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;
namespace pass = tongxingzhengdata;

constexpr int kDay = 24 * 60 * 60;
constexpr int kItemsOfAWin = 120;

/// Amounts by item id.
using Items = std::map<int, int>;

Items Owned() {
  using UserData::DB_PlayPropsSkill, UserData::DB_PropsSkill;
  return {{item::kCoins, UserData::DB_Coin.Get()},
          {item::kHammer, DB_PropsSkill(PropsSkillType::PropsSkill_0)},
          {item::kArrow, DB_PropsSkill(PropsSkillType::PropsSkill_1)},
          {item::kCannon, DB_PropsSkill(PropsSkillType::PropsSkill_2)},
          {item::kShuffle, DB_PropsSkill(PropsSkillType::PropsSkill_3)},
          {item::kBomb, DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0)},
          {item::kRocket, DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_1)},
          {item::kColourBall, DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_2)}};
}

/// A player who keeps an account of what is owed, and presses every claim button that is shown.
class SeasonsTest : public ScreenTest {
 protected:
  SeasonsTest() {
    game.Boot();
    UserData::DB_PassLevel.Set(30);
    owed_ = Owned();
  }

  /// Starts the game on the home, takes the day's gifts and wins one level.
  void Visit() {
    game.Restart();
    game.Do("scene fishmap");
    WaitForHome();
    if (IsShown("offline")) TakeOfflineRewards();
    NoticeNewPeriods();
    Win();
    if (IsShown("pass")) TakePassRewards();
    ASSERT_EQ(Owned(), owed_);
  }

  int weeks = 0;
  int seasons = 0;
  int hidden_visits = 0;
  int offline_rows = 0;

 private:
  static bool IsShown(const std::string& button) { return std::ranges::count(ButtonNames(), button) > 0; }

  /// Until the return sequence has opened a panel, which is then left.
  void WaitForHome() {
    ASSERT_TRUE(game.RunUntil([] { return Pages::pages && Pages::pages->allOpenedUI > 0; }));
    Back();
  }

  void NoticeNewPeriods() {
    const int64_t now = Ulti::GetCurrentSecond();
    // A clock put back brings in an end that lies more than a week off, and the week goes on.
    if (const int64_t end = now + hunt::SecondsLeft(); end < week_end_ && now < week_end_) {
      week_end_ = end;
    } else if (end != week_end_) {
      week_end_ = end;
      ++weeks;
      items_ = 0;
      task_ = 1;
    }
    const bool open = IsShown("pass");
    if (open && !season_open_) {
      ++seasons;
      keys_ = 0;
      level_ = 1;
    }
    season_open_ = open;
    hidden_visits += !open;
  }

  void Win() {
    UserData::DB_SelectLevel.Set(UserData::DB_PassLevel.Get());
    hunt::SetCollectionCount(hunt::GetDbIndex(), kItemsOfAWin);
    for (items_ += kItemsOfAWin; items_ >= hunt::GetTaskReward(task_)->TaskCount; ++task_) {
      const hunt::TaskReward& task = *hunt::GetTaskReward(task_);
      items_ -= task.TaskCount;
      if (task.RewardId == item::kCoins) owed_[item::kCoins] += task.RewardCount;
    }
    const Ref<Pages> old_home = Pages::pages;
    Open("WINUIPanel");
    game.Do("press WINUIPanel/continue");
    ASSERT_TRUE(game.RunUntil([&] { return Stored("tilvaquenbrol_MainStar") > 0; }));
    owed_[item::kCoins] += Stored("tilvaquenbrol_MainCoin");
    ASSERT_TRUE(game.RunUntil([&] { return !old_home; }));
    WaitForHome();
    ASSERT_EQ(hunt::GetReceive(), task_ - 1);
  }

  void TakePassRewards() {
    if (++keys_ < pass::gettaskCount(level_)) return;
    keys_ = 0;
    owed_[pass::table(level_).freeRewardID] += pass::table(level_).freeRewardCount;
    Press("pass");
    game.Run(3.5);
    DoubleTap("tongxingzhengPanel/free" + std::to_string(level_++));
    Back();
  }

  void TakeOfflineRewards() {
    Press("offline");
    for (const LixianData::OfflineReward& row : LixianData::m_OfflineRewards()) {
      const std::string button = "lixianPanel/claim" + std::to_string(row.indexID);
      if (!IsShown(button)) continue;
      DoubleTap(button);
      game.Run(.2);
      EXPECT_EQ(++taken_[std::pair(LixianData::GetNowTime_Day(), row.indexID)], 1);
      owed_[row.RewardId] += row.Count;
      ++offline_rows;
    }
    Back();
  }

  Items owed_;
  int64_t week_end_ = 0;
  int task_ = 1;
  int items_ = 0;
  bool season_open_ = false;
  int level_ = 1;
  int keys_ = 0;
  std::map<std::pair<std::string, int>, int> taken_;
};

TEST_F(SeasonsTest, AHundredDaysPayEveryRewardExactlyOnce) {
  for (int day = 0; day < 100; ++day) {
    SCOPED_TRACE(day);
    if (day % 7 < 5) Visit();
    if (HasFatalFailure()) return;
    game.clock().Advance(kDay);
  }
  EXPECT_EQ(weeks, 15);
  EXPECT_EQ(seasons, 3);
  EXPECT_GE(hidden_visits, 14);
  EXPECT_GT(offline_rows, 2 * 70);
}

TEST_F(SeasonsTest, AClockSetBackAndAYearAwayPayNothingTwice) {
  const struct {
    int days;
    int new_offline_rows;
  } kJumps[] = {{0, 0}, {2, 4}, {-2, 0}, {2, 0}, {-400, 0}, {400, 0}, {365, 18}, {0, 0}};
  for (const auto& [days, new_offline_rows] : kJumps) {
    SCOPED_TRACE(days);
    const int before = offline_rows;
    game.clock().Advance(days * kDay);
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_EQ(offline_rows - before, new_offline_rows);
  }
  // A year back brings in the ends of the week and of the season, which the year forward then passes: a week
  // and a hidden phase begin there, and the year after it ends that phase.
  EXPECT_EQ(weeks, 3);
  EXPECT_EQ(hidden_visits, 1);
}

TEST_F(SeasonsTest, AClockPutBackYearsShowsNoEventLongerThanItLasts) {
  ASSERT_NO_FATAL_FAILURE(Visit());
  constexpr int kMinute = 60;
  for (const double days : {-20'000.0, 1.0}) {
    SCOPED_TRACE(days);
    game.clock().Advance(days * kDay);
    ASSERT_NO_FATAL_FAILURE(Visit());
    EXPECT_LE(hunt::SecondsLeft(), Configuration::bookRefreshTime);
    EXPECT_GT(hunt::SecondsLeft(), Configuration::bookRefreshTime - kDay - kMinute);
    EXPECT_LE(pass::SecondsLeft(), Configuration::pass_time);
    EXPECT_GT(pass::SecondsLeft(), Configuration::pass_time - kDay - kMinute);
  }
  EXPECT_EQ(weeks, 1) << "the week goes on";
  EXPECT_EQ(seasons, 1) << "the season goes on";
}

}  // namespace
}  // namespace tilva
