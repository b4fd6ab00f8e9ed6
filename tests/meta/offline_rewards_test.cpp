/*
 * Checks the rewards for time spent away, first as rules and then in the home's panel. The time
 * away decides how many of the 18 rows are free; the rest wait behind videos, each of which opens
 * the three rows after it. Rows are taken from the top and come back the next day.
 */
#include "foundation/player/user_data.h"
#include "meta/offline/offline_rules.h"
#include "meta/store/pay_manager.h"
#include "tests/support/screen_test.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kDay = 24 * 60 * 60;

TEST(OfflineRulesTest, AnAbsenceFreesTheRowsWhoseThresholdItExceeds) {
  const struct {
    int minutes;
    // A state of 100 is a free row and 200 a row paid by video. A small number tells how many
    // videos must be watched before the row opens: at 721 minutes rows 1 and 2 are free, row 3 is
    // a video and rows 4 to 6 wait for it.
    std::vector<int> first_states;
  } kCases[] = {
      {-5000, {200, 1, 1, 1, 200, 2}},
      {720, {200, 1, 1, 1, 200, 2}},
      {721, {100, 100, 200, 1, 1, 1, 200, 2, 2, 2, 200, 3, 3, 3, 200, 4, 4, 4}},
      {3440, {100, 100, 100, 100, 200, 1}},
      {3441, {100, 100, 100, 100, 100, 100, 100, 200}},
      {365 * 24 * 60, std::vector<int>(18, 100)},
  };
  for (const auto& [minutes, first_states] : kCases) {
    SCOPED_TRACE(minutes);
    TestEngine engine;
    LixianData::testinmaplixian(minutes);
    // Evaluated twice because asking must not change the answer.
    for (int evaluation = 0; evaluation < 2; ++evaluation) {
      EXPECT_EQ(LixianData::checkrewared(), first_states[0] == 100);
      int id = 1;
      for (const int state : first_states) EXPECT_EQ(LixianData::getCheckRewardForindexID(id++), state);
    }
  }
}

class OfflineRewardsTest : public ScreenTest {
 protected:
  OfflineRewardsTest() {
    game.Boot();
    UserData::DB_PassLevel.Set(30);
  }

  void ComeHome() {
    game.Do("scene fishmap");
    game.Run(1.5);
  }

  /// Waits until the next row has moved up.
  void Take(const std::string& button) {
    // The double tap would show up in the stock if a row could pay twice.
    DoubleTap("lixianPanel/" + button);
    game.Run(.3);
  }

  static int Stock(PropsSkillType booster) { return UserData::DB_PropsSkill(booster); }
};

TEST_F(OfflineRewardsTest, ThePanelOpensByItselfOnceADayAndItsButtonStays) {
  ComeHome();
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  Back();
  EXPECT_THAT(ButtonNames(), Not(Contains("offline")));

  // A day is 1440 minutes, past the 720 that free the first rows.
  game.clock().Advance(kDay);
  ComeHome();
  EXPECT_THAT(PanelNames(), ElementsAre("lixianPanel"));
  Take("claim1");
  // The restart falls on the same day, so the panel no longer opens by itself, but its button
  // still leads to the rows that are left.
  game.Restart();
  ComeHome();
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
  Back();
  Press("offline");
  EXPECT_THAT(ButtonNames(), Not(Contains("lixianPanel/claim1")));
  Take("claim2");
  EXPECT_TRUE(LixianData::IsTaken(2));
}

TEST_F(OfflineRewardsTest, RowsAreTakenInOrderAndAVideoPaysOnceAndFreesThreeMore) {
  const int hammers = Stock(PropsSkillType::PropsSkill_0), cannons = Stock(PropsSkillType::PropsSkill_2);
  LixianData::testinmaplixian(800);
  ComeHome();
  // No video was asked for, so this call must pay nothing; the count of cannons at the end would
  // show it.
  PayManager::Instance().VideoCallBack("adslixian");
  // Row 2 is free but not yet at the top, so it cannot be taken before row 1.
  Take("claim2");
  EXPECT_FALSE(LixianData::IsTaken(2));
  Take("claim1");
  Take("claim2");
  EXPECT_EQ(Stock(PropsSkillType::PropsSkill_0), hammers + 1);
  EXPECT_THAT(ButtonNames(), Not(Contains("lixianPanel/claim4")));

  Press("lixianPanel/video3");
  WatchVideo();
  // Reports the same video again; the cannon and the pay count must go up by one, not two.
  PayManager::Instance().VideoCallBack("adslixian");
  game.Run(1);
  EXPECT_EQ(Stock(PropsSkillType::PropsSkill_2), cannons + 1);
  EXPECT_EQ(LixianData::getPayCount(), 1);
  for (const char* button : {"claim4", "claim5", "claim6"}) Take(button);
  EXPECT_THAT(ButtonNames(), ElementsAre("lixianPanel/video7", "lixianPanel/video11", "lixianPanel/close"));
}

TEST_F(OfflineRewardsTest, MidnightEndsTheOpenQueueAndTheNextDayBringsEveryRowBack) {
  LixianData::testinmaplixian(800);
  ComeHome();
  Take("claim1");
  const int arrows = Stock(PropsSkillType::PropsSkill_1);
  // The position is kept because the button can no longer be found by name once midnight has
  // emptied the list.
  const Vec2 stale_button = PointOfButton("lixianPanel/claim2");
  game.Tap(stale_button);
  // Comes right after the tap with no time run, so the day changes before that claim has been
  // carried out.
  game.clock().Advance(kDay);
  game.Run(1);
  game.Tap(stale_button);
  game.Run(1);
  EXPECT_EQ(Stock(PropsSkillType::PropsSkill_1), arrows);
  EXPECT_THAT(ButtonNames(), ElementsAre("lixianPanel/close"));

  Back();
  ComeHome();
  Take("claim1");
  EXPECT_TRUE(LixianData::IsTaken(1));
}

}  // namespace
}  // namespace tilva
