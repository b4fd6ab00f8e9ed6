/*
 * Plays whole levels through pointer and key input and checks what their ending books in the store
 * and which panels it brings up. The LevelEnds fixture joins gtest to a LevelScene; a test starts
 * a small level, usually makes the one swap of PlayTheMove, steers the ending with panel buttons
 * or the Back key, and compares Outcome snapshots. Game time passes in Run and RunUntil, so a
 * check placed before one of them sees the state before the board has moved on. Tests that loop
 * over several endings restart and clear the store for each pass.
 */
#include <gmock/gmock.h>

#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "devtools/drive/screen_contents.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_names.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "level/win_bonus/win_bonus.h"
#include "tests/support/level_scene.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kLevel = 39;

/// Three reds feed the drill, which then runs along its row and breaks the last of the wood on its way: the
/// level's last goal is met well after the move that set it going.
LevelData DrillLevel(int moves) {
  // The seven w squares are the whole goal, wood=7. The lower row starts RRGR, one swap away from
  // three reds in a row.
  return LevelOf({"d+wwwwwww", "RRGRBYGBY"},
                 {.keys = "d drillred form=1 l=3; w wood form=1", .goals = "wood=7", .moves = moves});
}

/// What a level's end leaves in the store.
struct Outcome {
  // The failures are counted per level, so that field covers kLevel alone. The defaulted
  // comparison takes in all five fields, and the stream operator names them when an expectation
  // fails.
  int pass_level, stars, lives, owed, failures;

  static Outcome Now() {
    return {UserData::DB_PassLevel.Get(), UserData::DB_NewStar.Get(), UserData::GetUserLoveCount(),
            UserData::Store().GetInt("tilvaquenbrol_MainCoin"),
            UserData::Store().GetInt(fmt::format("tilvadbfl_{}", kLevel))};
  }
  bool operator==(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "pass level " << o.pass_level << ", stars " << o.stars << ", lives " << o.lives << ", owed "
               << o.owed << ", failures " << o.failures;
  }
};

struct LevelEnds : testing::Test, LevelScene {
  using LevelScene::Run;

  /// The Back key, as it acts in a level that the home has loaded.
  void Escape() {
    // Set by hand before the key goes down, so that Back finds a level as the current scene.
    Transition::currentSceneType = SceneType::tilvamatch3;
    input().SetKey(Key::kEscape, true);
    input().SetKey(Key::kEscape, false);
    Run(.1f);
  }
  void PlayTheMove() {
    // Squares are turned into screen points through the camera, because the pointer works in
    // screen space. Dragging from x=3 to x=2 in the row y=0 turns RRGR into RRRG.
    const auto on_screen = [](Vec2i square) {
      return WorldToScreen(TheBoard().cellMatrix->At(square).position());
    };
    input().MovePointer(on_screen({3, 0}));
    input().SetButton(PointerButton::kPrimary, true);
    input().MovePointer(on_screen({2, 0}));
    input().SetButton(PointerButton::kPrimary, false);
    Run(.1f);
  }
  bool RunUntilShown(std::string_view panel) {
    return RunUntil([panel] { return std::ranges::count(PanelNames(), panel) > 0; }, 60);
  }
  // Looks at the first goal alone, which is enough because wood is the one goal of DrillLevel.
  bool WoodLeft() { return TheBoard().collectionNode->cts.front()->count > 0; }
};

TEST_F(LevelEnds, ALevelGivenUpStaysLostWhateverLandsAfter) {
  Start(kLevel, DrillLevel(5));
  const Outcome before = Outcome::Now();
  PlayTheMove();
  // Five moves less the one just played: at 4 the move has been spent and the drill set off, so
  // the level is given up in the middle of its run.
  ASSERT_TRUE(RunUntil([] { return TheBoard().controls == 4; }, 2));
  Escape();
  Press("ExitPanel/quit");
  ASSERT_TRUE(WoodLeft()) << "the drill should still be on its way when the level is given up";
  // Giving up books the failure but leaves the lives as they were. The life goes later, with a
  // retry, as the next test shows.
  EXPECT_EQ(Outcome::Now(), (Outcome{before.pass_level, before.stars, before.lives, 0, 1}));

  // Lets the drill meet the goal after all, then gives the game 8 more seconds in which a win
  // could be booked. The outcome must equal the one from before.
  ASSERT_TRUE(RunUntil([this] { return !WoodLeft(); }));
  Run(8);
  EXPECT_EQ(Outcome::Now(), (Outcome{before.pass_level, before.stars, before.lives, 0, 1}));
  EXPECT_FALSE(CompleteOrFailure::self->IsComplete());
  EXPECT_EQ(CompleteOrFailure::self->verdict(), CompleteOrFailure::Verdict::kNone);
  EXPECT_THAT(PanelNames(), ElementsAre(panel::kHotSale1));
  EXPECT_EQ(UserData::Store().GetInt("tilvaquenbrol_MainStar"), 0);
}

// Covers a win left alone, a quit confirmed after the goal is met, which still counts as a win,
// and a level given up and tried again.
TEST_F(LevelEnds, AWinStandsAndALossRetriedBooksNothingMore) {
  enum class Way { kWin, kQuitOnceMet, kGiveUpAndRetry };
  for (const Way way : {Way::kWin, Way::kQuitOnceMet, Way::kGiveUpAndRetry}) {
    SCOPED_TRACE(static_cast<int>(way));
    Restart();
    // Without this the pass level and failures of the pass before would carry over, and the fixed
    // numbers below would not hold.
    store.RemoveAll();
    Start(kLevel, DrillLevel(5));
    PlayTheMove();
    if (way == Way::kGiveUpAndRetry) {
      Escape();
      Press("ExitPanel/quit");
      // This second Back closes the offer that follows giving up; the lose panel opens after it.
      Escape();
      ASSERT_TRUE(RunUntilShown(panel::kLose));
      Run(.5f);
      Press("LosePanel/retry");
      // The short circuit keeps TheBoard() from being called while there is no Developer during
      // the reload.
      ASSERT_TRUE(RunUntil([] { return Developer::developer && TheBoard().play; }));
      EXPECT_EQ(Outcome::Now(), (Outcome{kLevel, 0, 4, 0, 1})) << "the retry spends a life, and no more";
      continue;
    }
    if (way == Way::kQuitOnceMet) {
      ASSERT_TRUE(RunUntil([this] { return !WoodLeft(); }));
      Escape();
      EXPECT_THAT(PanelNames(), Contains(panel::kExitLevel));
      Press("ExitPanel/quit");
    }
    ASSERT_TRUE(RunUntilShown(panel::kWin));
    const Outcome won = Outcome::Now();
    // A win moves the pass level from 39 to 40 and raises the lives from 5 to 6. The coins are
    // compared with themselves because the bonus adds a varying sum; the next line sets their
    // lower bound.
    EXPECT_EQ(won, (Outcome{kLevel + 1, 1, 6, won.owed, 0}));
    EXPECT_GE(won.owed, 150);
  }
}

TEST_F(LevelEnds, AGoalMetUnderTheOfferOfMovesWinsOnlyIfTheyAreBought) {
  for (const bool buys : {false, true}) {
    SCOPED_TRACE(buys ? "bought" : "given up");
    Restart();
    store.RemoveAll();
    UserData::DB_Coin.Set(1000);
    // The single move clears three reds of the four wanted, so the level runs out of moves one red
    // short. The coins set above pay for more moves in the second pass.
    Start(kLevel, LevelOf({"RRGRBYGBY"}, {.goals = "red=4", .moves = 1}));
    PlayTheMove();
    ASSERT_TRUE(RunUntilShown(panel::kOutOfMoves));
    Run(.5f);
    // Delivers the missing fourth red while the offer is open.
    TheBoard().collectionNode->TakeAndShow(IdOf(BlockType::red));
    Run(.5f);
    EXPECT_EQ(Outcome::Now(), (Outcome{kLevel, 0, 5, 0, 0})) << "nothing is decided under the offer";
    if (!buys) {
      // Back declines the offer, which loses the level although its goal has been met by now.
      Escape();
      Run(8);
      EXPECT_EQ(Outcome::Now(), (Outcome{kLevel, 0, 5, 0, 1}));
      continue;
    }
    Press("LoseBuyStepPanel/buy");
    ASSERT_TRUE(RunUntilShown(panel::kWin));
    // Bought moves may ease the level by counting a failure.
    const Outcome won = Outcome::Now();
    EXPECT_EQ(won, (Outcome{kLevel + 1, 1, 6, won.owed, won.failures}));
    EXPECT_GE(won.owed, 150);
  }
}

TEST_F(LevelEnds, CoinsOwedByAWinThatAMakerTurnsIntoARetryArePaidAtTheHome) {
  UserData::DB_Coin.Set(1000);
  Start(kLevel, DrillLevel(5));
  TheBoard().collectionNode->DebugWin();
  // The bonus has begun once its GoldCoinSkill exists, so the offer below opens in the middle of
  // the payout.
  ASSERT_TRUE(RunUntil([] { return GoldCoinSkill::self.get(); }));
  Run(1);
  // As the debug panel can, during the bonus: the offer after giving up, whose closing opens the lose panel.
  MyUiManager::OpenUI(panel::kHotSale2);
  Run(.5f);
  Escape();
  ASSERT_TRUE(RunUntilShown(panel::kLose));
  Run(.5f);
  Press("LosePanel/retry");
  ASSERT_TRUE(RunUntil([] { return Developer::developer && TheBoard().play; }));
  const int owed = UserData::Store().GetInt("tilvaquenbrol_MainCoin");
  EXPECT_GE(owed, 150) << "the level's base coins and what its bonus counted are kept";

  Transition::LoadLevel(SceneType::fishmap);
  Run(10);
  EXPECT_EQ(UserData::Store().GetInt("tilvaquenbrol_MainCoin"), 0);
  // The exact sum shows that the home pays the debt once, and the zero above that nothing is left
  // to pay again.
  EXPECT_EQ(UserData::DB_Coin.Get(), 1000 + owed);
}

}  // namespace
}  // namespace tilva
