/*
 * Plays whole levels through the screen and checks boosters, settings, the video allowance, the
 * win bonus and the coins that it pays. LevelScene supplies the running level, the button presses
 * and the taps; a test sets the player's stored data, starts a level and then lets time run until
 * the state it needs appears. Wins are triggered with DebugWin, after which GoldCoinSkill::self
 * marks the running bonus. The later tests compare three places that must agree: the coin counter
 * on the board, the win panel and the player's store.
 */
#include <gmock/gmock.h>

#include "board/goals/collect_coin.h"
#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "devtools/drive/screen_contents.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "engine/time/game_time.h"
#include "engine/ui/button.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/music_and_sounds.h"
#include "level/screen/top_bar.h"
#include "level/win_bonus/win_bonus.h"
#include "tests/support/level_scene.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum PropsSkillType;

constexpr int kAllUnlocked = 30;

/// No refill and no cascade; one move keeps the reshuffle away.
LevelData Crates() {
  return LevelOf({"wwGB", "wwBY", "RGYB", "GRRY"}, {.keys = "w wood form=1", .goals = "wood=4 purple=1"});
}

LevelData Open(int moves) {
  return LevelOf(Rows(7, "???????"), {.goals = "red=50", .moves = moves, .refill = true});
}

// Both bases have a member called Run, so the name must be picked from LevelScene or calls to it
// would be ambiguous.
struct LevelScreen : testing::Test, LevelScene {
  using LevelScene::Run;

  static void Stock(PropsSkillType type, int count) { UserData::DB_PropsSkill(type, true, count); }
  // The coin goal counts down from zero, so three collected coins leave -3 and are returned as 3.
  static int Coins() { return -TheBoard().collectionNode->cts.front()->count; }
  bool WinPanelOpens() {
    return RunUntil([] { return !PanelNames().empty(); }, 60);
  }
};

TEST_F(LevelScreen, ABoosterIsSpentOnASquareAndOfferedForSaleWhenGone) {
  Stock(PropsSkill_0, 1);
  Start(kAllUnlocked, Crates());
  Press("hammer");
  Tap({540, 1900});
  EXPECT_EQ(TheBoard().protect, 0) << "a tap beside the board calls it off";
  EXPECT_EQ(Skill_UI::getskillcount(0), 1);

  Press("hammer");
  TapSquare({0, 3});
  Run(3);
  EXPECT_FALSE(TheBoard().cellMatrix->At({0, 3}).block);
  EXPECT_EQ(Skill_UI::getskillcount(0), 0);
  // The crate level starts with 20 moves and still has them, so a booster costs no move.
  EXPECT_EQ(TheBoard().controls, 20);
  // The stock is now empty, so the same button opens the shop and does not arm the hammer.
  Press("hammer");
  EXPECT_THAT(PanelNames(), ElementsAre(panel::kBoosterShop));
}

TEST_F(LevelScreen, ALockedBoosterDoesNothingAndAFreeUseCostsNoStock) {
  Stock(PropsSkill_2, 5);
  // At level 12 the cannon is still locked, and the five in stock do not change that.
  Start(12, Crates());
  Press("cannon");
  EXPECT_FALSE(Skill_UI::self->useing);
  EXPECT_THAT(PanelNames(), IsEmpty());

  Stock(PropsSkill_0, 3);
  Skill_UI::self->skills[0]->AddFree(1);
  // The first use takes the free one and leaves the stock at 3, the second lowers it to 2. The
  // same number picks the square, (1, 3) and then (0, 3), so the hammer is not used twice on one
  // place.
  for (const int stock_after : {3, 2}) {
    Press("hammer");
    TapSquare({stock_after - 2, 3});
    Run(3);
    EXPECT_EQ(Skill_UI::getskillcount(0), stock_after);
  }
}

TEST_F(LevelScreen, TheShuffleWaitsForAQuietBoardWithTheOtherButtonsOff) {
  Stock(PropsSkill_0, 1);
  Stock(PropsSkill_3, 1);
  Start(kAllUnlocked, Open(20));
  Run(2);
  Press("shuffle");
  // The change makes the board busy just before the confirmation, which therefore must not start
  // the shuffle yet.
  TheBoard().cellMatrix->At({0, 0}).cellBlockChange();
  Press("confirm_shuffle");
  // Called directly and not through a press, so the selection itself has to hold against another
  // booster.
  Skill_UI::self->ClickSkill(Skill_UI::kHammer);
  EXPECT_EQ(Skill_UI::self->selected, Skill_UI::kShuffle);
  EXPECT_FALSE(Skill_UI::self->settingButton->IsInteractable());

  // Two seconds let the board become quiet again, after which the same button spends the shuffle.
  Run(2);
  Press("confirm_shuffle");
  EXPECT_TRUE(RunUntil([] { return Skill_UI::getskillcount(Skill_UI::kShuffle) == 0; }));
  EXPECT_FALSE(Skill_UI::self->useing);
}

TEST_F(LevelScreen, TheSettingsStayOpenForTheirSwitchesOnly) {
  Start(1'000, Crates());
  Press("settings");
  Press("music");
  EXPECT_FALSE(AudioManage::orMusic());
  // While the settings are open, protect stays at 1; pressing a switch must not release it, but a
  // tap on the board does.
  EXPECT_EQ(TheBoard().protect, 1);
  TapSquare({0, 0});
  EXPECT_EQ(TheBoard().protect, 0);
  EXPECT_THAT(ButtonNames(), Not(Contains("music")));

  Press("settings");
  Press("exit");
  EXPECT_THAT(PanelNames(), ElementsAre(panel::kExitLevel));
}

TEST_F(LevelScreen, TheVideoAllowanceFollowsThePlayersMeans) {
  // Many coins alone lower the allowance to 1. Hammers do so from 16 upwards, but only together
  // with enough coins: 16 lower it at 900 coins and not at 20.
  const struct {
    int coins, hammers, videos;
  } cases[] = {{20, 16, 3}, {12'000, 0, 1}, {900, 16, 1}, {900, 15, 3}};
  for (const auto& [coins, hammers, videos] : cases) {
    Restart();
    // Without clearing the store, coins and hammers of the previous case would count in the next
    // one.
    store.RemoveAll();
    UserData::DB_Coin.Set(coins);
    Stock(PropsSkill_0, hammers);
    Start(kAllUnlocked, Crates());
    EXPECT_EQ(UI_Top_Auto::vmaxcount, videos) << coins << " coins, " << hammers << " hammers";
  }
}

TEST_F(LevelScreen, TheWinBonusTurnsMovesIntoSpecialsAndPiecesIntoCoins) {
  Start(kAllUnlocked, Open(5));
  TheBoard().collectionNode->DebugWin();
  ASSERT_TRUE(RunUntil([] { return GoldCoinSkill::self.get(); }));
  EXPECT_EQ(Coins(), 15);
  Run(1.5f);
  const auto holds_special = [](const Cell* square) { return square->block && square->block->IsSpecial(); };
  // Five moves were left, so five squares must hold specials; squares that are empty at this
  // moment are passed over.
  EXPECT_EQ(std::ranges::count_if(TheBoard().cellMatrix->cells(), holds_special), 5);
  ASSERT_TRUE(WinPanelOpens());
  EXPECT_THAT(PanelNames(), ElementsAre(panel::kWin));
  EXPECT_GT(TheBoard().addgoldcount, 15);
  // Coins still on their way when the panel opens count for it, and only once.
  Run(30);
  EXPECT_EQ(Coins(), TheBoard().addgoldcount);
}

TEST_F(LevelScreen, ATapSkipsTheBonusAndBooksTheWinOnce) {
  Start(kAllUnlocked, Open(20));
  TheBoard().collectionNode->DebugWin();
  ASSERT_TRUE(RunUntil([] { return GoldCoinSkill::self.get(); }));
  Run(1);
  TapSquare({3, 3});
  // The panel is checked with no time in between, so the tap itself must open it.
  EXPECT_THAT(PanelNames(), ElementsAre(panel::kWin));
  EXPECT_THAT(Coins(), testing::AllOf(testing::Gt(30), testing::Lt(130)));
  // Ten more seconds give whatever remains of the bonus the chance to book a second star.
  Run(10);
  EXPECT_EQ(UserData::DB_NewStar.Get(), 1);
}

TEST_F(LevelScreen, AWinIsStoredAsItIsDecidedAndOnceWhateverShowsBeforeTheHome) {
  // Level 10 asks for a rating before its win panel; a skip pays coins on top of those counted.
  const struct {
    int level;
    bool skips;
    const char* panel;
    int base_coins;
  } cases[] = {{10, false, panel::kRating, 0}, {15, true, panel::kWin, 150}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.level);
    Restart();
    store.RemoveAll();
    Start(test.level, Open(5));
    const auto owed = [] { return UserData::Store().GetInt("tilvaquenbrol_MainCoin"); };
    // The star, the box count and the next level are the same at every stage, so a win booked
    // twice would show as a 2 at the stage where it happens. Only the coins are passed in, because
    // they grow during the bonus.
    const auto expect_the_win = [&](int coins) {
      EXPECT_EQ(UserData::DB_PassLevel.Get(), test.level + 1);
      EXPECT_EQ(UserData::DB_NewStar.Get(), 1);
      EXPECT_EQ(UserData::DB_QelStarBoxCount.Get(), 1);
      EXPECT_EQ(UserData::Store().GetInt("tilvaquenbrol_MainStar"), 1);
      EXPECT_EQ(owed(), coins);
    };
    TheBoard().collectionNode->DebugWin();
    // A tenth of a second is enough for the win to be stored, before the bonus has counted any
    // coins.
    Run(.1f);
    {
      SCOPED_TRACE("as the goals are met");
      expect_the_win(test.base_coins);
    }
    ASSERT_TRUE(RunUntil([] { return GoldCoinSkill::self.get(); }));
    Run(.5f);
    {
      SCOPED_TRACE("during the win bonus");
      // The stored coins keep pace with the counter, so leaving during the bonus would lose none
      // that were counted.
      expect_the_win(test.base_coins + Coins());
    }
    if (test.skips) TapSquare({3, 3});
    ASSERT_TRUE(WinPanelOpens());
    EXPECT_THAT(PanelNames(), ElementsAre(test.panel));
    Run(1);
    {
      SCOPED_TRACE("on the panel after the bonus");
      expect_the_win(test.base_coins + Coins());
    }
    if (test.panel == panel::kRating) {
      // The win panel comes up only after the rating panel is closed.
      MyUiManager::GetUI(panel::kRating)->Back();
      Run(.5f);
      EXPECT_THAT(PanelNames(), ElementsAre(panel::kWin));
    }
    SCOPED_TRACE("on the win panel, which books nothing twice");
    expect_the_win(test.base_coins + Coins());
  }
}

TEST_F(LevelScreen, TheBonusCountsOnTheScreenWhatTheWinPanelShowsAndPays) {
  const struct {
    int pass_level;
    bool skips;
  } cases[] = {{kAllUnlocked, true}, {kAllUnlocked + 7, false}, {kAllUnlocked + 7, true}};
  for (const auto& [pass_level, skips] : cases) {
    // The level played is 30. A stored progress of 30 makes it a first clear, and 37 makes it a
    // replay, which pays nothing.
    const bool replay = pass_level != kAllUnlocked;
    SCOPED_TRACE(testing::Message() << (replay ? "a replay" : "a first clear") << (skips ? ", skipped" : ""));
    Restart();
    store.RemoveAll();
    UserData::Store().SetInt("tilvaquenbrol_MainCoin", 25);
    Start(kAllUnlocked, Open(8));
    UserData::DB_PassLevel.Set(pass_level);
    TheBoard().collectionNode->DebugWin();
    ASSERT_TRUE(RunUntil([] { return GoldCoinSkill::self.get(); }));
    Run(1.5f);
    if (skips) TapSquare({3, 3});
    ASSERT_TRUE(WinPanelOpens());
    Run(1);
    const int counted = Coins();
    // Both directions are checked: a replay must count no coins, and a first clear must count
    // some.
    EXPECT_EQ(counted == 0, replay) << counted;
    EXPECT_EQ(TheBoard().collectionNode->cts.front()->targetCount, counted) << "the top bar's count";
    EXPECT_THAT(VisibleTexts(), Contains(fmt::format("+{}", counted))) << "the win panel's";
    // The player began with 25 coins, so a replay leaves exactly 25.
    EXPECT_EQ(UserData::Store().GetInt("tilvaquenbrol_MainCoin"), 25 + counted);
  }
}

TEST_F(LevelScreen, CoinsSetOutInTurnAndCountAsTheyLand) {
  // The goal zero=0 gives the level the coin counter that Coins reads.
  Start(kAllUnlocked, LevelOf({"RGB"}, {.goals = "zero=0"}));
  std::vector<double> landed;
  const double start = GameTime();
  for (int coin = 0; coin < 3; ++coin)
    CollectCoin::Drop({})->end = [&] { landed.push_back(GameTime() - start); };
  // At 0.9 s all three coins are on their way and none has landed, so a counter that rose at the
  // start of a flight would fail here.
  Run(.9f);
  EXPECT_EQ(Coins(), 0);
  Run(1);
  using testing::DoubleNear;
  // The gaps are 0.3 s and then 0.15 s, so the coins do not land at an even pace.
  EXPECT_THAT(landed, ElementsAre(DoubleNear(1.02, .03), DoubleNear(1.32, .03), DoubleNear(1.47, .03)));
  EXPECT_EQ(Coins(), 3);
}

}  // namespace
}  // namespace tilva
