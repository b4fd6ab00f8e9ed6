/*
 * Checks the season pass twice over: its rules directly, on a bare engine with a clock moved by
 * hand, and its panels through taps and visible texts. The rules share stored state: the level and
 * its keys, the card, and the level that the bar has shown. Wins add keys, but the card and the
 * bar catch up only when the panel is shown, and how many keys a win may add depends on them. A
 * change of season takes effect when UpdateTime notices it, so the tests move the clock and then
 * call it, sometimes twice.
 */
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

// In seconds, one short of 30 days; the break is one short of 10.
constexpr int kSeason = 2591999;
constexpr int kBreak = 863999;
// The keys that fill the whole pass, from the first level to the end of level 31.
constexpr int kAllKeys = 186;

TEST(PassRulesTest, ASeasonIsWipedAsItEndsAndEachPhaseCountsFromWhenItIsNoticed) {
  TestEngine engine;
  EXPECT_TRUE(pass::UpdateTime());
  pass::addmyCount(8);
  pass::vip();
  EXPECT_TRUE(pass::Claim(1, true));
  engine.clock.Advance(kSeason - 1);
  EXPECT_TRUE(pass::UpdateTime());

  // Far past the season's end, yet the break starts only with the next UpdateTime, which also
  // wipes the keys, the claims and the VIP.
  engine.clock.Advance(100 * kBreak);
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_FALSE(pass::checkvip() || pass::checklingqustatic(2) || pass::checklingquok(1, true));
  EXPECT_EQ(pass::gettaskmyCount(), 0);
  // A win during the break adds nothing: one key would have filled level 1 and moved the index to
  // 2.
  pass::EarnKeys(true);
  EXPECT_EQ(pass::gettasknowindex(), 1);

  engine.clock.Advance(kBreak - 1);
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_TRUE(pass::IsHidden());
  engine.clock.Advance(1);
  // The call that notices the end of the break still returns false; the one after it opens the
  // season. The new season has its full length, since it counts from that call.
  EXPECT_FALSE(pass::UpdateTime());
  EXPECT_TRUE(pass::UpdateTime());
  EXPECT_EQ(pass::SecondsLeft(), kSeason);
}

// A win's keys, from the progress it meets: the need is the card's level's, and the last level is marked
// only once the panel's bar has shown it.
TEST(PassRulesTest, AWinsKeysFollowTheCardAndTheShownLevel) {
  struct Case {
    const char* what;
    // `card` sets how many keys the current level may hold, and `shown` is the level the bar has
    // reached.
    int card, level, keys, shown;
    bool doubled, first_win;
    int level_after, keys_after, home_keys;
    bool level_filled;
  };
  // A win brings one key, or two while doubled. Level 6 needs one key, so a doubled win fills it
  // and leaves one on level 7. On the last level 9 and 2 stop at 10 if the bar has shown it; if it
  // has not, 9 and 1 fill the level without marking it, and the count goes back to 0.
  const Case cases[] = {
      {"a doubled win fills level 6 and starts 7", 6, 6, 0, 6, true, true, 7, 1, 2, true},
      {"level 7 stops at the card level's need", 1, 7, 1, 1, false, true, 7, 1, 0, false},
      {"level 7 takes keys below it", 7, 7, 1, 1, false, true, 7, 2, 1, false},
      {"the last level starts again while unshown", 31, 31, 9, 20, false, true, 31, 0, 1, false},
      {"the shown last level fills and drops the surplus", 31, 31, 9, 31, true, true, 31, 10, 2, true},
      {"a full last level takes no more", 31, 31, 10, 31, false, true, 31, 10, 0, true},
      {"a replay adds nothing", 6, 6, 0, 6, false, false, 6, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine engine;
    ASSERT_TRUE(pass::UpdateTime());
    pass::settasknowindex(c.level);
    pass::SetMyCount(c.keys);
    pass::SetCard(c.card);
    pass::SetProgressIndex(c.shown);
    const bool already_full = c.level == pass::kLastLevel && c.keys == pass::gettaskCount(c.level);
    // The setters above change only the level and its keys, so a case that starts full needs its
    // mark stored as well.
    if (already_full) engine.store.SetInt("tilvatxzdbnowindexkeyi31", 1);
    if (c.doubled) Configuration::AddDoubleTime(30);

    pass::EarnKeys(c.first_win);
    EXPECT_EQ(pass::gettasknowindex(), c.level_after);
    EXPECT_EQ(pass::gettaskmyCount(), c.keys_after);
    EXPECT_EQ(engine.store.GetInt("tilvaquenbrol_UI_Pass_NewKey"), c.home_keys);
    // Asks about the level the win was played on, not the one it led to.
    EXPECT_EQ(pass::checklingqustatic(c.level), c.level_filled);
  }
}

TEST(PassRulesTest, KeysWaitForThePanelAndThenFillTheWholePass) {
  TestEngine engine;
  // Levels 1 to 6 take one key each and the seventh win puts one on level 7. The eighth is held
  // back, because the card still stands at level 1, whose need is one.
  for (int win = 0; win < 8; ++win) pass::EarnKeys(true);
  EXPECT_EQ(pass::gettasknowindex(), 7);
  EXPECT_EQ(pass::gettaskmyCount(), 1);

  // Each showing of the panel brings the card and its bar up to the keys.
  const auto show = [] {
    pass::SetCard(pass::gettasknowindex());
    pass::SetProgressIndex(pass::gettasknowindex());
  };
  // The limit of 200 wins ends the loop if the pass never fills.
  for (int win = 0; win < 200 && !pass::IsComplete(); ++win) {
    show();
    pass::EarnKeys(true);
  }
  EXPECT_TRUE(pass::CanClaim(31, false));
  EXPECT_EQ(pass::gettaskmyCount(), 10);
  // Cleared, so that a key counted for a win on the full pass would show.
  engine.store.SetInt("tilvaquenbrol_UI_Pass_NewKey", 0);
  pass::EarnKeys(true);
  EXPECT_EQ(engine.store.GetInt("tilvaquenbrol_UI_Pass_NewKey"), 0);
}

class BattlePassTest : public ScreenTest {
 protected:
  // Starts the season here, so that advancing the clock by kSeason in a test reaches its end.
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
  // Six keys fill levels 1 to 6 and the seventh is one of the three that level 7 needs. On
  // opening, the card goes to 7 at once while the bar starts from 1 and climbs.
  pass::addmyCount(7);
  Open("tongxingzhengPanel");
  EXPECT_EQ(pass::GetCard(), 7);
  EXPECT_EQ(pass::GetProgressIndex(), 1);
  game.Run(7);
  EXPECT_EQ(pass::GetProgressIndex(), 7);
  EXPECT_EQ(pass::GetProgress(), 1.f / 3);
  EXPECT_THAT(ButtonNames(), Contains("tongxingzhengPanel/free6"));
  EXPECT_THAT(ButtonNames(), Not(Contains("tongxingzhengPanel/free7")));

  // Two more seconds without a sound show that the bar has stopped and not merely passed the right
  // level.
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
  // That makes 181 of 186 keys: level 31 is reached with five of its ten, so the bar can show it
  // while it is still locked. The last five then fill it.
  pass::addmyCount(15);
  Open("tongxingzhengPanel");
  game.Run(4);
  EXPECT_EQ(pass::GetProgressIndex(), 31);
  EXPECT_FALSE(pass::checklingqustatic(31));
  Back();
  pass::addmyCount(5);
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
  // Two quick taps must pay 200 once.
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

  // The season ends under the open panel, which must close by itself. After the break the reopened
  // panel starts from 0/1 and offers VIP again.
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
  // The payment arrives when the season is over by the clock but the test has not yet called
  // UpdateTime. The VIP must outlast the wipe and hold in the season that opens after the break.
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
  // Long enough for the key to be in flight, short enough that it has not landed when the season
  // ends.
  game.Run(.3);
  EXPECT_THAT(VisibleTexts(), Contains("+1"));
  game.clock().Advance(kSeason);
  game.Run(2);
  EXPECT_EQ(Pages::pages->control, 0);
  EXPECT_THAT(PanelNames(), ElementsAre("lixianPanel"));
}

}  // namespace
}  // namespace tilva
