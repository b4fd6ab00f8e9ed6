#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "home/pager/pages.h"
#include "meta/battle_pass/pass_rules.h"
#include "meta/store/pay_manager.h"
#include "tests/support/screen_test.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

namespace pass = tongxingzhengdata;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kSeason = 2591999;
constexpr int kBreak = 863999;
constexpr int kAllKeys = 186;

TEST(PassRulesTest, ASeasonIsWipedAsItEndsAndEachPhaseCountsFromWhenItIsNoticed) {
  TestEngine engine;
  EXPECT_TRUE(pass::UpdateTime());
  pass::addmyCount(8);
  pass::vip();
  EXPECT_TRUE(pass::Claim(1, true));
  engine.clock.Advance(kSeason - 1);
  EXPECT_TRUE(pass::UpdateTime());

  engine.clock.Advance(100 * kBreak);
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_FALSE(pass::checkvip() || pass::checklingqustatic(2) || pass::checklingquok(1, true));
  EXPECT_EQ(pass::gettaskmyCount(), 0);
  pass::EarnKeys(true);
  EXPECT_EQ(pass::gettasknowindex(), 1);

  engine.clock.Advance(kBreak - 1);
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_TRUE(pass::IsHidden());
  engine.clock.Advance(1);
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_TRUE(pass::UpdateTime());
  EXPECT_EQ(pass::SecondsLeft(), kSeason);
}

TEST(PassRulesTest, FirstWinsFillTheWholePassThoughThePanelIsNeverOpened) {
  TestEngine engine;
  pass::EarnKeys(false);
  for (int win = 0; win < 5; ++win) pass::EarnKeys(true);
  Configuration::AddDoubleTime(30);
  pass::EarnKeys(true);
  EXPECT_EQ(engine.store.GetInt("tilvaquenbrol_UI_Pass_NewKey"), 2);
  EXPECT_EQ(pass::gettasknowindex(), 7);
  EXPECT_EQ(pass::gettaskmyCount(), 1);

  for (int keys = 7; keys < kAllKeys; keys += 2) {
    ASSERT_FALSE(pass::checklingqustatic(31));
    pass::EarnKeys(true);
  }
  EXPECT_TRUE(pass::CanClaim(31, false));
  EXPECT_EQ(pass::gettaskmyCount(), 10);
  engine.store.SetInt("tilvaquenbrol_UI_Pass_NewKey", 0);
  pass::EarnKeys(true);
  EXPECT_EQ(engine.store.GetInt("tilvaquenbrol_UI_Pass_NewKey"), 0);
}

class BattlePassTest : public ScreenTest {
 protected:
  BattlePassTest() {
    game.Boot();
    UserData::DB_PassLevel.Set(30);
    pass::UpdateTime();
  }

  static int Hammers() { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0); }
};

TEST_F(BattlePassTest, ThePanelCatchesUpAndItsBarComesToRest) {
  Open("tongxingzhengPanel");
  Back();
  pass::addmyCount(7);
  Open("tongxingzhengPanel");
  EXPECT_EQ(pass::GetCard(), 7);
  EXPECT_EQ(pass::GetProgressIndex(), 1);
  game.Run(7);
  EXPECT_EQ(pass::GetProgressIndex(), 7);
  EXPECT_EQ(pass::GetProgress(), 1.f / 3);
  EXPECT_THAT(ButtonNames(), Contains("tongxingzhengPanel/free6"));
  EXPECT_THAT(ButtonNames(), Not(Contains("tongxingzhengPanel/free7")));

  game.audio().played.clear();
  game.Run(2);
  EXPECT_THAT(game.audio().played, IsEmpty());
}

TEST_F(BattlePassTest, TheLastLevelUnlocksInTheShowingThatReachesIt) {
  pass::addmyCount(kAllKeys - 20);
  pass::SetCard(30);
  pass::SetProgressIndex(30);
  Open("tongxingzhengPanel");
  Back();
  pass::addmyCount(25);
  Open("tongxingzhengPanel");
  game.Run(4);
  EXPECT_TRUE(pass::IsShownComplete());
  Press("tongxingzhengPanel/free31");
  EXPECT_TRUE(pass::checklingquok(31, false));
}

TEST_F(BattlePassTest, RewardsArePaidOnceAndVipOnesOnlyAfterThePurchase) {
  pass::addmyCount(2);
  const int coins = UserData::DB_Coin.Get(), hammers = Hammers();
  Open("tongxingzhengPanel");
  game.Run(4);
  DoubleTap("tongxingzhengPanel/free2");
  EXPECT_EQ(UserData::DB_Coin.Get(), coins + 200);
  EXPECT_THAT(ButtonNames(), Not(Contains("tongxingzhengPanel/vip2")));

  Press("tongxingzhengPanel/buy");
  Press("PassBuyPanel/buy");
  Press("buy");
  EXPECT_THAT(PanelNames(), ElementsAre("tongxingzhengPanel"));
  EXPECT_THAT(ButtonNames(), Not(Contains("tongxingzhengPanel/buy")));
  game.Drag({540, 1100}, {540, 600});
  game.Run(1);
  DoubleTap("tongxingzhengPanel/vip1");
  EXPECT_EQ(Hammers(), hammers + 2);

  game.clock().Advance(kSeason);
  game.Run(1);
  EXPECT_THAT(PanelNames(), IsEmpty());
  game.clock().Advance(kBreak);
  Open("tongxingzhengPanel");
  EXPECT_THAT(VisibleTexts(), IsSupersetOf({"+200", "0/1", "Get VIP"}));
  EXPECT_THAT(VisibleTexts(), Not(Contains("Claim")));
}

TEST_F(BattlePassTest, APurchaseCountsWithoutAPanelAndAfterTheSeasonHasRunOut) {
  game.clock().Advance(kSeason);
  PayManager::Instance().ResultPay("txz");
  pass::UpdateTime();
  game.clock().Advance(kBreak);
  pass::UpdateTime();
  EXPECT_TRUE(pass::UpdateTime());
  EXPECT_TRUE(pass::checkvip());
}

TEST_F(BattlePassTest, ASeasonThatEndsUnderAFlyingKeyDoesNotLockTheHome) {
  pass::EarnKeys(true);
  game.Do("scene fishmap");
  game.Run(.3);
  EXPECT_THAT(VisibleTexts(), Contains("+1"));
  game.clock().Advance(kSeason);
  game.Run(2);
  EXPECT_EQ(Pages::pages->control, 0);
  EXPECT_THAT(PanelNames(), ElementsAre("lixianPanel"));
}

}  // namespace
}  // namespace tilva
