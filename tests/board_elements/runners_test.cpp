/*
 * Checks pieces that act across several squares or beyond the grid: drills that run along a line,
 * a crusher that gives up its body square by square, and buildings shot at by the pieces below
 * them. The tests feed or hit these pieces, then either settle the board for the end state or run
 * it for fractions of a second to catch a state in between.
 */
#include <gtest/gtest.h>

#include "board/ending/complete_or_failure.h"
#include "board/seams.h"
#include "board_elements/buildings/base_build.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

TEST(Drill, RunsWhenFedAndClearsAllThreeLayersOfItsLine) {
  Board board({"RR.......", "d+GBwmfc+"},
              {.keys = "d drillred form=1 l=2; w wood form=4; m mystery form=1; f frog; c drillyellow form=1;"
                       "h honey; k chain form=2; g grass form=2",
               .covers = {".........", "..hk....."},
               .unders = {".........", "..g......"}});
  Blast(board, {0, 1});
  board.Settle();
  EXPECT_EQ(board.At({0, 0}), drillred);
  // The second red completes l=2 and sends the drill to the right. A single run removes even wood
  // of form=4 and a chain of form=2, while the mystery box, the frog and the other drill stay.
  Blast(board, {1, 1});
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".........", ".....mfdd"}));
  EXPECT_EQ(board.Count(honey) + board.Count(chain) + board.Count(grass), 0);
}

TEST(Drill, TheLowerIsFedFirstAndRunsTheWayItFaces) {
  Board board({"a+w", "..R", "w+b"}, {.keys = "a drillred form=1; b drillred form=2; w wood form=1"});
  // One red is enough for one drill. The lower takes it and runs left over the wood at {0, 0}, so
  // the upper drill and the wood in front of it are untouched.
  Blast(board, {2, 1});
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"ddw", "...", "..."}));
}

TEST(Drill, ItsFlightsSwingInFromTheSideOfTheBoardsMiddle) {
  // A drill right of the middle, fed from its right: the flight goes round to its left side.
  Board board({"......a+R"}, {.keys = "a drillred form=1 l=2"});
  const float drill_x = board.Piece({6, 0}).object().WorldPosition().x;
  Blast(board, {8, 0});
  // Starting from the drill itself makes the test fail if no flight ever passes to its left.
  float leftmost = drill_x;
  for (int frame = 0; frame < 120; ++frame) {
    for (const Object* flyer : board.developer().collectionTransform->children())
      leftmost = std::min(leftmost, flyer->WorldPosition().x);
    board.Step();
  }
  EXPECT_LT(leftmost, drill_x - 0.2f);
}

TEST(Crusher, FreesItsFarthestSquareOnceTheBodyHasSlidPast) {
  Board board({"G...", "+++c"}, {.keys = "c ice form=2 l=3", .goals = "ice=1"});
  const Vec2i line[] = {{1, -1}, {2, -1}};
  // The match touches two squares of the body in one call, yet the crusher gets shorter by just
  // one.
  TheBoard().TriggerNeighbor(line, IdOf(red));
  // At 0.45 s the ice is gone from {0, 0} but G still hangs above it; by 0.6 s the square is free
  // and G has fallen.
  board.Run(0.45f);
  EXPECT_EQ(board.Picture(), (Rows{"G...", ".iii"}));
  board.Run(0.15f);
  EXPECT_EQ(board.Picture(), (Rows{"....", "Giii"}));

  Blast(board, {3, 0}, 2);
  EXPECT_EQ(board.Goal(ice), 0);
  // The goal is met at once, but the squares are let go one after another from the far end, so {1,
  // 0} is free before {2, 0}.
  board.Run(0.75f);
  EXPECT_FALSE(board.cell({1, 0}).IsOccupied());
  EXPECT_TRUE(board.cell({2, 0}).IsOccupied());
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"....", "G..."}));
}

TEST(Buildings, AreHitByThePiecesBelowThemAndWinTheLevelWhenAllAreDown) {
  Board board(
      {"GBRB", "RRYG"},
      {.keys = "building id=1 x=1 y=0; building id=0 x=3 y=0; building id=9 x=0 y=0", .arbiter = true});
  ASSERT_EQ(TheBoard().buildsCount, 2);
  BaseBuild& keep = *TheBoard().builds[0];
  BaseBuild& tower = *TheBoard().builds[1];
  // R comes down and completes RRR in columns 0 to 2. The keep stands over columns 1 and 2 and so
  // loses 2.
  board.Swap({2, 1}, {2, 0});
  EXPECT_EQ(keep.hp, keep.sethp - 2);
  EXPECT_EQ(tower.hp, tower.sethp);

  // A hit past zero and another on the ruin must count as one fallen building, or the level would
  // be won with the tower still up.
  keep.Hit(99);
  keep.Hit(1);
  EXPECT_FALSE(CompleteOrFailure::self->IsComplete());
  tower.Hit(tower.hp);
  EXPECT_TRUE(CompleteOrFailure::self->IsComplete());
  Blast(board, {3, 0});
  EXPECT_FALSE(TheBoard().artillery->HasBulletsInFlight());
}

TEST(Buildings, LetBulletsPassWhenDownAndStopThemAgainWhenReset) {
  Board board({"GR"}, {.keys = "building id=1 x=0 y=0; building id=1 x=0 y=3"});
  BaseBuild& front = *TheBoard().builds[0];
  BaseBuild& back = *TheBoard().builds[1];
  front.Hit(front.hp);
  // Both buildings stand over both columns. With the front one down, this bullet reaches the back
  // one; after ReSet() the next stops at the front.
  Blast(board, {0, 0});
  board.Settle();
  front.ReSet();
  Blast(board, {1, 0});
  board.Settle();
  EXPECT_EQ(front.hp, front.sethp - 1);
  EXPECT_EQ(back.hp, back.sethp - 1);
}

}  // namespace
}  // namespace tilva
