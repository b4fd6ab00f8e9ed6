/*
 * Plays a level to its end and checks what the arbiter makes of it: a win, an offer of five more
 * moves, or a wait. LastMove spends the single move in its constructor, so its tests start with
 * that swap under way and run time forward until a panel shows or the bonus is called. The booked
 * loss needs no play and calls LoseGame directly.
 */
#include <gmock/gmock.h>

#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "engine/time/game_time.h"
#include "foundation/kit/dialog.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/level_handover.h"
#include "foundation/player/user_data.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

using Verdict = CompleteOrFailure::Verdict;

class BlankPanel final : public MyUIBase {
  void BuildView() override { const kit::Sheet sheet(*this); }
};

/// A level with one move, which takes three red pieces.
class LastMove : public Board {
 public:
  // In the default row the drag puts the red of column 3 into column 2, giving three reds in a
  // line. The panels and the bonus callback are set before the drag, so that they are in place
  // whatever ending it leads to.
  explicit LastMove(const std::string& goals, const std::string& row = "RRGRBY")
      : Board({row}, {.goals = goals, .moves = 1, .arbiter = true}) {
    MyUiManager::Register<BlankPanel>(panel::kOutOfMoves);
    MyUiManager::Register<BlankPanel>(panel::kWin);
    MyUiManager::Register<BlankPanel>(panel::kRating);
    GameCompleted::self->goldCoinSkill = [this] { ++bonuses; };
    Drag({3, 0}, {2, 0});
  }

  CompleteOrFailure& arbiter() { return *CompleteOrFailure::self; }
  bool RunUntilShown(std::string_view name) {
    return RunUntil([name] { return MyUiManager::GetUI(name) != nullptr; });
  }

  int bonuses = 0;
};

TEST(Ending, TheLastMoveCanWin) {
  LastMove level("red=3");
  ASSERT_TRUE(level.RunUntil([&] { return level.arbiter().IsComplete(); }));
  const double met = GameTime();
  ASSERT_TRUE(level.RunUntil([&] { return level.bonuses > 0; }));
  // The bonus follows 5.5 s after the goals are met, not at once.
  EXPECT_NEAR(GameTime() - met, 5.5, 0.05);

  // Once the level is won, a late purchase must change nothing: no second bonus, no second
  // completion event and no offer.
  level.arbiter().AddFive();
  level.Run(10);
  EXPECT_EQ(level.bonuses, 1);
  EXPECT_EQ(level.Heard("level_completed"), 1);
  EXPECT_EQ(MyUiManager::GetUI(panel::kOutOfMoves), nullptr);
}

TEST(Ending, OutOfMovesWaitsForRestAndFiveMoreUnlockTheBoardOnce) {
  LastMove level("red=4", "RRGRB*");
  // A running skill counts as unrest. The move is spent and one red is still wanted, yet no
  // verdict may fall until the skill is removed.
  level.developer().AddPerformSkill();
  level.Run(5);
  EXPECT_EQ(level.arbiter().verdict(), Verdict::kNone);
  level.developer().RemovePerformSkill();
  ASSERT_TRUE(level.RunUntilShown(panel::kOutOfMoves));

  level.arbiter().AddFive();
  // The match left "...GB*". Of the two plain pieces, the blue is replaced because it touches the
  // bomb.
  EXPECT_EQ(level.Picture(), Rows{"...Gx*"}) << "the propeller goes beside a special piece";
  // The offer is used up by the first call, so the moves end at 5 and not at 10, and the lock is
  // released once.
  level.arbiter().AddFive();
  level.Settle();
  EXPECT_EQ(level.moves(), 5);
  EXPECT_EQ(level.developer().protect, 0);
}

TEST(Ending, AGoalMetDuringTheOfferWinsOnceTheMovesAreBought) {
  LastMove level("red=4");
  ASSERT_TRUE(level.RunUntilShown(panel::kOutOfMoves));
  // The match took three of the four reds. This takes the last while the offer is open.
  level.developer().collectionNode->TakeAndShow(IdOf(BlockType::red));
  level.arbiter().AddFive();
  EXPECT_TRUE(level.RunUntil([&] { return level.bonuses > 0; }));
}

TEST(Ending, ACoinLevelIsWonWhenItsMovesRunOutAndTheTenthWinAsksForARating) {
  for (const auto& [pass_level, shown] : {std::pair(9, panel::kWin), std::pair(10, panel::kRating)}) {
    LastMove level("zero=50");
    UserData::DB_PassLevel.Set(pass_level);
    EXPECT_TRUE(level.RunUntilShown(shown));
    EXPECT_EQ(MyUiManager::GetUI(panel::kOutOfMoves), nullptr);
  }
}

// The loss is stored under a key that ends in the pass level, here 12. Both crown numbers start at
// 2, so their sum is 0 when both are reset.
TEST(Ending, ALossIsBookedOnThePassLevelAndEndsTheCrowns) {
  Board board({"R"});
  UserData::DB_PassLevel.Set(12);
  UserData::DB_QelCrownNumber.Set(2);
  UserData::DB_QelLastCrownNumber.Set(2);
  board.developer().LoseGame();

  EXPECT_EQ(board.store.GetInt("tilvadbfl_12"), 1);
  EXPECT_EQ(board.store.GetInt("tilvalosegame"), 1);
  EXPECT_EQ(board.store.GetInt("tilvaCrownNumber") + board.store.GetInt("tilvaLastCrownNumber"), 0);
  EXPECT_EQ(GameManager::isLoseCount, 1);
}

}  // namespace
}  // namespace tilva
