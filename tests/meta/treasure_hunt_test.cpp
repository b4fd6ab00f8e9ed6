/*
 * Checks the treasure hunt from its bare rules up to its panel in the home. Items fill a chain of
 * twenty tasks, the home pays the full ones one after another, and a new week starts only when
 * none is left unpaid. The HuntRulesTest cases call the rules on a plain TestEngine, while
 * TreasureHuntTest plays levels, scene changes, restarts and clock jumps. Progress lives in saved
 * data, so each case starts from a fresh engine or game.
 */
#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/pieces/basic_block.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"

#include "home/pager/pages.h"
#include "meta/treasure_hunt/hunt_rules.h"
#include "meta/treasure_hunt/level_collector.h"
#include "tests/support/screen_test.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

namespace hunt = zhenbao_TreasureHuntReward;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Seven days less one second, so a week that has just begun reads "6d 23h".
constexpr int kWeek = 604799;
/// What all twenty tasks take.
constexpr int kAllItems = 35100;

// Adds to what is already collected, beginning at the task in progress. What that task cannot take
// goes on to the next.
void Collect(int items) { hunt::SetCollectionCount(hunt::GetDbIndex(), items); }

// The first three tasks take 200, 100 and 500, so 1000 items leave 200 in the fourth. The result
// is what the first task still lacks, 50 after 150 items. Beyond the last task the surplus is
// dropped.
TEST(HuntRulesTest, SurplusItemsGoOnAlongTheChain) {
  const struct {
    int items, lacking, task, count;
  } kCases[] = {{150, 50, 1, 150},
                {200, 0, 2, 0},
                {250, 0, 2, 50},
                {1000, 0, 4, 200},
                {kAllItems - 1, 0, 20, 5999},
                {kAllItems + 500, 0, 20, 6000}};
  for (const auto& [items, lacking, task, count] : kCases) {
    SCOPED_TRACE(items);
    TestEngine engine;
    EXPECT_EQ(hunt::SetCollectionCount(1, items), lacking);
    EXPECT_EQ(hunt::GetDbIndex(), task);
    EXPECT_EQ(hunt::GetCollectionCount(task), count);
    EXPECT_EQ(hunt::UnshownCount(), std::min(items, kAllItems));
  }
}

TEST(HuntRulesTest, ANewWeekWaitsUntilEveryFullTaskIsPaid) {
  for (const auto& [items, full_tasks] : {std::pair{2300, 5}, {kAllItems, 20}}) {
    SCOPED_TRACE(full_tasks);
    TestEngine engine;
    Collect(items);
    for (int paid = 0; paid < full_tasks; ++paid) {
      // While a full task is unpaid, ResetData must leave the ended week as it is. Only the call
      // after the last payment starts a new one, with all counts cleared.
      hunt::ResetData();
      ASSERT_LE(hunt::SecondsLeft(), 0);
      hunt::PayShownTask();
    }
    hunt::ResetData();
    EXPECT_EQ(hunt::SecondsLeft(), kWeek);
    EXPECT_EQ(hunt::UnshownCount(), 0);
    EXPECT_EQ(hunt::GetUINow(), 1);
    EXPECT_EQ(hunt::GetReceive(), 0);
  }
}

class TreasureHuntTest : public ScreenTest {
 protected:
  TreasureHuntTest() {
    game.Boot();
    UserData::DB_PassLevel.Set(30);
    hunt::ResetData();
  }

  /// Until the return sequence has opened the play panel, which is then closed.
  void ComeHome() {
    game.Do("scene fishmap");
    // An open panel is not enough: the home must also have released its lock before Back is
    // pressed.
    ASSERT_TRUE(game.RunUntil([] { return !PanelNames().empty() && Pages::pages->control == 0; }, 60));
    Back();
  }
};

TEST_F(TreasureHuntTest, OnlyAWonLevelHandsOverItsRedPieces) {
  game.Do("level 1");
  // A red piece is collected, but the level is started anew without a win, so nothing may reach
  // the hunt.
  TreasuresCollect::self->CanCollect({0, 0});
  game.Do("level 1");
  EXPECT_EQ(hunt::UnshownCount(), 0);

  Configuration::AddDoubleTime(30);
  int reds = 0;
  // Pieces that go after the level is complete are not counted here, because they must not be
  // handed over either. The double time makes each counted piece worth two.
  TheBoard().colourRemoved.Connect(
      [&](BasicBlock& piece) { reds += piece.id == 1 && !CompleteOrFailure::self->IsComplete(); });
  TheBoard().controls = 200;
  game.Do("autoplay");
  ASSERT_GT(reds, 0);
  EXPECT_EQ(hunt::UnshownCount(), 2 * reds);
}

TEST_F(TreasureHuntTest, TheHomePaysEachFullTaskOnce) {
  const int coins = UserData::DB_Coin.Get();
  // 340 = 200 + 100 + 40: the first task pays 200 coins, the second 30 minutes, and 40 items stay
  // in the third. The restart must pay neither again.
  Collect(340);
  ComeHome();
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 200);
  EXPECT_NEAR(UserData::GetSkillTime(11), 30 * 60, 10);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"40 / 500", "30m", "6d 23h"}));

  game.Restart();
  ComeHome();
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 200);
  EXPECT_LE(UserData::GetSkillTime(11), 30 * 60);
}

TEST_F(TreasureHuntTest, AWeekThatEndsOwingNothingShowsTheNextAtOnce) {
  ComeHome();
  game.clock().Advance(kWeek + 1);
  // Looks at every frame, since an "End" shown for a single one would be missed by a check after
  // the run.
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    ASSERT_THAT(VisibleTexts(), Not(Contains("End"))) << frame;
  }
  EXPECT_THAT(VisibleTexts(), Contains("6d 23h"));
}

TEST_F(TreasureHuntTest, AWholeChainLeftFromAnEndedWeekIsPaidAcrossARestart) {
  const int coins = UserData::DB_Coin.Get();
  Collect(kAllItems);
  game.clock().Advance(2 * kWeek);
  game.Do("scene fishmap");
  // Stops after eight of the twenty payments, so the restart falls in the middle of the chain and
  // the other twelve must follow without repeating one.
  ASSERT_TRUE(game.RunUntil([] { return hunt::GetReceive() == 8; }));
  game.Restart();
  ComeHome();
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 200 + 2000 + 5000 + 15000);
  EXPECT_THAT(VisibleTexts(), Contains("0 / 200"));
}

TEST_F(TreasureHuntTest, ThePanelExplainsUntilSomethingIsCollectedAndFollowsTheWeek) {
  ComeHome();
  Press("treasure_hunt");
  EXPECT_THAT(ButtonNames(), Not(Contains("zhenbaouiPanel/help")));
  Press("zhenbaouiPanel/close");
  EXPECT_THAT(PanelNames(), IsEmpty());

  // 250 items complete the first task and put 50 into the second. Its reward, "x200", is therefore
  // gone from the panel until the new week brings it back.
  Collect(250);
  ComeHome();
  Press("treasure_hunt");
  Press("zhenbaouiPanel/task4");
  EXPECT_THAT(VisibleTexts(), Contains("Finish the tasks below to reach this reward."));
  Press("zhenbaouiPanel/help");
  // With the explanation open, close leaves only the explanation. The help button still being
  // there shows that the panel itself stayed open.
  Press("zhenbaouiPanel/close");
  EXPECT_THAT(ButtonNames(), Contains("zhenbaouiPanel/help"));
  EXPECT_THAT(VisibleTexts(), Not(Contains("x200")));

  game.clock().Advance(kWeek);
  game.Run(1);
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"x200", "0 / 200"}));
  Press("zhenbaouiPanel/play");
  EXPECT_THAT(PanelNames(), ElementsAre("PlayPanel"));
}

}  // namespace
}  // namespace tilva
