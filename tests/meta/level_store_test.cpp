/*
 * Buys things while a level is running and checks that stock, coins, moves and panels follow at
 * once. One test drives a hand-made level through LevelScene; the others use the started game with
 * the out-of-moves panel already open.
 */
#include <gmock/gmock.h>

#include "board/records/level_data.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "meta/rewards/rewards_received_panel.h"
#include "tests/support/level_scene.h"
#include "tests/support/screen_test.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(LevelStoreTest, WhatIsBoughtInALevelReachesItsBoosterBar) {
  LevelScene level;
  level.Start(30, LevelOf({"GBRB", "RRYR", "BGBG"}, {.goals = "red=50"}));
  level.Run(3);
  UserData::DB_Coin.Set(2200);
  level.Press("cannon");
  level.Run(0.5f);
  level.Press("BuySkillPanel/buy9");
  level.Run(0.5f);
  EXPECT_EQ(level.store.GetInt("tilvaPropsSkill2"), 9);
  EXPECT_THAT(VisibleTexts(), Contains("9"));

  tlivamatchAPI::buyshopok("Shop_box3", true);
  EXPECT_THAT(PanelNames(), IsEmpty());
  // The shop box adds 2 to the 9 bought before, and the bar shows the sum without being opened
  // again.
  EXPECT_THAT(VisibleTexts(), Contains("11"));

  MyUiManager::OpenUI<BuySuccessPanel>().sendgb(100);
  // Nothing is pressed here: the panel has to close by itself within this time.
  level.Run(3.5f);
  EXPECT_THAT(PanelNames(), IsEmpty());
}

/// The game as it is first started, which goes straight into level 1.
class FirstLevelStoreTest : public ScreenTest {
 protected:
  FirstLevelStoreTest() : ScreenTest("fishhome") {
    // Gives the game time to get into level 1 before the panel is opened over it.
    game.Run(6);
    Open(panel::kOutOfMoves);
  }
};

TEST_F(FirstLevelStoreTest, CoinsBoughtForMoreMovesCanBeSpentAtOnce) {
  Press("LoseBuyStepPanel/buy");
  Press("BuyGoldPanel/Shop_Gold2");
  Press("buy");
  EXPECT_THAT(VisibleTexts(), Contains("2800"));
  Press("LoseBuyStepPanel/buy");
  // The moves cost 800 of the 2800 coins.
  EXPECT_EQ(Stored("tilvaCoin"), 2000);
  EXPECT_EQ(TheBoard().controls, 5);
}

TEST_F(FirstLevelStoreTest, TheOfferLeadsToTheLostPanelOnceHoweverItEnds) {
  Press("LoseBuyStepPanel/close");
  Press("HotGift1Pane/buy");
  Press("cancel");
  EXPECT_THAT(PanelNames(), ElementsAre("HotGift1Pane"));
  Back();
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel"));

  Press("LosePanel/retry");
  game.Run(4);
  // A payment confirmed late, after the retry, still brings its coins but must not open the lose
  // panel over the new try.
  game.Do("callback tilvapaysuccess HotSale1");
  game.Run(1);
  EXPECT_THAT(PanelNames(), IsEmpty());
  EXPECT_EQ(Stored("tilvaCoin"), 1500);

  Open(panel::kOutOfMoves);
  Back();
  Press("HotGift2Pane/buy");
  Press("buy");
  EXPECT_THAT(PanelNames(), ElementsAre("LosePanel"));
  // The second offer adds 3200 coins to the 1500.
  EXPECT_EQ(Stored("tilvaCoin"), 4700);
}

}  // namespace
}  // namespace tilva
