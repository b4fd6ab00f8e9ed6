/*
 * Releases the boosters on small boards and checks which squares they hit, when, and how long they
 * keep the board busy. The tools take no board argument but act on TheBoard(), so a board must
 * exist before a release. While a booster works it holds TheBoard().protect, and its hits hold
 * single squares as occupied. Tests of squares use a ProbeBoard, which counts hits; those of the
 * shuffle use a Board with real colours.
 */
#include <gmock/gmock.h>

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/rest_check.h"
#include "board/seams.h"
#include "effects/boosters/plane.h"
#include "effects/boosters/shuffle_booster.h"
#include "engine/time/game_time.h"
#include "tests/effects/probe_board.h"

namespace tilva {
namespace {

// One booster with the board it meets and the hits it should make.
struct Use {
  std::string_view name;
  void (*release)();
  Rows board;
  // Hits per square, with a dot for none. The plane's bombs cover 3 by 3 squares, one for each
  // three columns: in its first case the right bomb centres on row 2, the lowest row from which it
  // reaches both marks in row 3. Over seven columns the third bomb overlaps the second in column
  // 5, hence the 2.
  Rows hits;
};

void Hammer() { TheBoard().effects->Hammer(TheBoard().cellMatrix->At({1, 0})); }
void Arrow() { TheBoard().effects->Arrow(0); }
void Cannon() { TheBoard().effects->Cannon(1); }

// clang-format off
const Use kUses[] = {
    {"the hammer", Hammer,
     {"...",
      "..."},
     {"...",
      ".1."}},
    {"the arrow, across a hole", Arrow,
     {".........",
      "...#....."},
     {".........",
      "111.11111"}},
    {"the arrow on a narrow, tall board", Arrow,
     {"...", "...", "...", "...", "...", "...", "...", "...", "..."},
     {"...", "...", "...", "...", "...", "...", "...", "...", "111"}},
    {"the cannon", Cannon,
     {"...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "..."},
     {".1.", ".1.", ".1.", ".1.", ".1.", ".1.", ".1.", ".1.", ".1.", ".1.", ".1."}},
    {"the plane: the lowest best row, or row 1", PlaneTool::Release,
     {"!........",
      ".........",
      "......!!.",
      ".........",
      ".........",
      "........!"},
     {"111......",
      "111......",
      "111...111",
      "...111111",
      "...111111",
      "...111..."}},
    {"the plane over seven columns", PlaneTool::Release,
     {".......",
      "......."},
     {"1111121",
      "1111121"}},
    {"the plane over one row", PlaneTool::Release, {"...."}, {"1121"}},
    {"the plane over one column", PlaneTool::Release, {".", ".", ".", "."}, {".", "1", "1", "1"}},
};
// clang-format on

TEST(Boosters, EachLocksTheBoardAndHitsItsOwnSquaresHoweverSlowTheFrames) {
  // At ten times the speed one frame covers ten times the distance, so a booster may pass several
  // squares between two frames. It must still hit each of them, and no more often.
  for (const float time_scale : {1.f, 10.f}) {
    for (const Use& use : kUses) {
      SCOPED_TRACE(fmt::format("{}, at {} times the speed", use.name, time_scale));
      ProbeBoard board(use.board, {.goals = "owl=9"});
      SetTimeScale(time_scale);
      use.release();
      // The lock has to be there as soon as the release returns, before any frame has run.
      EXPECT_EQ(TheBoard().protect, 1);
      EXPECT_EQ(TheBoard().rocketHAndBombSkill, 0);
      board.Run(3);
      board.Settle();
      EXPECT_EQ(board.Hits(), use.hits);
      // Using a booster does not spend a move.
      EXPECT_EQ(board.moves(), 20);
    }
  }
}

TEST(Boosters, TheBoardIsStillOnlyOnceThePlanesBombsHaveLetGoOfTheirSquares) {
  ProbeBoard board({"...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "..."},
                   {.goals = "owl=9"});
  PlaneTool::Release();
  int frames_held_after_the_flight = 0;
  for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
    board.Step(1);
    const auto& squares = TheBoard().cellMatrix->cells();
    const bool held = std::ranges::any_of(squares, [](const Cell* square) { return square->IsOccupied(); });
    // Frames under the plane's own lock say nothing about its bombs, so the checks begin once that
    // lock is gone.
    if (TheBoard().protect > 0) continue;
    frames_held_after_the_flight += held;
    // Whenever the board claims to be still, nothing may be left at work, even if the plane itself
    // is long finished.
    if (IsStill(TheBoard())) {
      EXPECT_THAT(RestFaults(TheBoard()), testing::IsEmpty()) << frame;
    }
  }
  // Without such frames the loop would have passed without testing the case at all.
  EXPECT_GT(frames_held_after_the_flight, 0) << "the plane should leave its bombs still at work";
}

TEST(Boosters, TheHammerLandsAfterSixTenthsAndHoldsItsSquareForASecond) {
  ProbeBoard board({".."});
  Hammer();
  // At 60 frames a second 0.6 s is frame 36, so 35 frames show no hit. The square is let go at
  // frame 60: 36 + 23 = 59 still finds it held.
  board.Step(35);
  EXPECT_EQ(board.Hits(), Rows{".."});
  board.Step(1);
  EXPECT_EQ(board.Hits(), Rows{".1"});
  board.Step(23);
  EXPECT_TRUE(board.cell({1, 0}).IsOccupied());
  board.Step(1);
  EXPECT_FALSE(board.cell({1, 0}).IsOccupied());
  EXPECT_EQ(TheBoard().protect, 0);
}

TEST(ShuffleBooster, TurnsTheSecondRarestColourIntoTheRarest) {
  const struct {
    std::string_view name;
    std::string before;
    std::string after;
  } kCases[] = {
      {"purple is ignored; of equals, green comes before blue", "PGBRBGYYY", "PRBRBRYYY"},
      {"what then lines up is removed", "GRGBBYYBY", "...BBYYBY"},
  };
  // In the first case red is rarest with 1, while green and blue have 2 each; green wins the tie
  // and its two pieces turn red. In the second, the new reds join the old one into RRR, which is
  // removed.
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.name);
    Board board({test.before}, {.goals = "green=5"});
    int ends = 0;
    ShuffleSkill::Release()->end = [&] { ++ends; };
    board.Step(11);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(TheBoard().protect, 1);
    board.Settle();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(board.Picture(), Rows{test.after});
    // Greens that change colour were not collected, so the goal of 5 stays.
    EXPECT_EQ(board.Goal(BlockType::green), 5);
  }
}

TEST(ShuffleBooster, NeedsTwoFreeColoursBesidePurple) {
  Board board({"YPYPR"});
  // The cover takes red out of the count, which leaves yellow as the one free colour beside
  // purple. The refusal must not leave a lock behind.
  PutProbe(PieceFamily::kCover, {{4, 0}});
  EXPECT_EQ(ShuffleSkill::Release(), nullptr);
  EXPECT_EQ(TheBoard().protect, 0);
}

TEST(ShuffleBooster, LeavesAloneWhatHasTakenTheSquareOfAListedPiece) {
  Board board({"PPP", "GRG"});
  ShuffleSkill::Release();
  // The greens of both corners are already listed to turn red. Removing the right one lets a
  // purple fall into its square, and that purple must keep its colour; the left green still turns.
  board.Piece({1, 0}).Triggered();
  board.Piece({2, 0}).Triggered();
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"P..", "RPP"}));
}

}  // namespace
}  // namespace tilva
