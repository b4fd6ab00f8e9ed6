/*
 * Tests pieces that act or change between moves: birds that must travel down, frogs that climb,
 * and pieces that regrow or open and close. PassMove and SubControls bring on the end of a move,
 * while Blast clears the way or interrupts. The order of these calls matters, since a fall or hit
 * between them alters what a creature may do.
 */
#include <gtest/gtest.h>

#include "board/goals/collection_node.h"
#include "board/records/level_data.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

TEST(Birds, AreCollectedAtTheBottomOrAboveAHoleAndOnlyThenHoldUpTheWin) {
  Board board({"bbb.", "RGw.", "B#Yb"}, {.keys = "b bird; w wood form=1", .goals = "bird=3"});
  EXPECT_EQ(TheBoard().collecting, 0);
  // The left bird falls to the bottom and the second to the square above the hole. The third stays
  // on its crate.
  for (const Vec2i& at : {Vec2i{0, 0}, {0, 1}, {1, 1}}) Blast(board, at);
  ASSERT_TRUE(board.RunUntil([&] { return board.Goal(bird) == 1; }));
  // Running stops as soon as both are counted, while they are still being collected; after
  // settling it would be too late to see this.
  EXPECT_EQ(TheBoard().collecting, 2);
  board.Settle();
  EXPECT_EQ(board.Count(bird), 2) << "the one on the crate, and the one that began on the bottom";
}

TEST(Birds, AreCollectedWhenASwapTakesThemDown) {
  Board board({"RRb", "GBR"}, {.keys = "b bird", .goals = "bird=2"});
  // The red rises to complete the top row, which makes the swap valid, and the bird lands on the
  // bottom.
  board.Swap({2, 0}, {2, 1});
  EXPECT_EQ(board.Goal(bird), 1);
}

TEST(Igloo, ReleasesBirdsRowByRowFromTheTop) {
  Board board({"wwww.", "?????", "++???", "h+???"},
              {.keys = "h birdhouse; w wood form=1", .goals = "birdhouse=1"});
  Blast(board, {0, 0}, 5);
  // The birds join the goals only when the igloo breaks, so the level is not yet won although
  // birdhouse=1 is met.
  EXPECT_EQ(board.Goal(bird), 4);
  EXPECT_FALSE(TheBoard().completed);
  board.Settle();
  // Birds that got down have left both numbers, so those on the board must equal those still owed.
  EXPECT_EQ(board.Count(bird), board.Goal(bird));
}

TEST(Elements, CountNothingOnceTheWinHasReplacedTheGoals) {
  Board board({".b++.", "tRh+m"},
              {.keys = "t bowtie; b bird; h birdhouse; m mail", .goals = "red=9 mail=5 bowtie=1 bird=1"});
  Blast(board, {4, 0});
  const CollectData coins[] = {{IdOf(zero), 0}};
  // The mail box is hit before the goals change and the others after, so both late arrivals and
  // new hits are covered. A stray count would take zero below 0.
  TheBoard().collectionNode->SetTarget(coins);
  for (const int column : {0, 1, 2}) board.Piece({column, 0}).TriggerToDestroy();
  board.Settle();
  EXPECT_EQ(board.Goal(zero), 0);
}

TEST(Frog, ClimbsOneSquareAMoveButNotPastObstaclesOrItsLike) {
  Board board({"Yw.", "Gff", "fBf", "RYG"}, {.keys = "f frog; w wood form=1"});
  PassMove(board);
  // The left frog trades places with the G above it. The one under the crate and the one under
  // another frog stay.
  EXPECT_EQ(board.Picture(), (Rows{"Yw.", "fff", "GBf", "RYG"}));
  TheBoard().SubControls();
  Blast(board, {0, 0});
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".w.", "Yff", "fBf", "GYG"})) << "a fall costs it the jump";
}

TEST(Frog, KeepsTheEmptySquareThatItJumpsInto) {
  Board board({"G", "w", ".", "f", "R"}, {.keys = "f frog; w wood form=1"});
  TheBoard().SubControls();
  // The crate goes shortly after the jump begins, so the G comes down while the square is in use.
  // It must end above the frog.
  board.Run(0.25f);
  Blast(board, {0, 3});
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".", ".", "G", "f", "R"}));
}

TEST(Regrowth, ComesAfterAMoveThatMissesButNotAfterAPlainThreeThatHits) {
  const std::pair<Rows, const char*> cases[] = {{{"++RB", "k+RG", "wwBR"}, "Gophers"},
                                                {{"..RB", ".kRG", "wwBR"}, "lantern"}};
  for (const auto& [rows, name] : cases) {
    SCOPED_TRACE(name);
    Board board(rows, {.keys = std::string("w wood form=4; k ") + name});
    // The reference turns null when the piece is destroyed, which the last check relies on.
    const Ref<Block> piece = board.Piece({1, 1});
    const int full = piece->hp;
    Blast(board, {1, 1});
    board.Step();
    PassMove(board);
    EXPECT_EQ(piece->hp, full);
    PassMove(board);
    // A second idle move must not grow it beyond its full strength.
    EXPECT_EQ(piece->hp, full);

    Blast(board, {1, 1});
    board.Swap({3, 0}, {2, 0});
    // The swap puts a third red under two others beside the piece. The lantern's two hits spend
    // it, giving 0, while Gophers keeps two of its four.
    EXPECT_EQ(piece ? piece->hp : 0, full - 2);
  }
}

TEST(Bowtie, OpensAndClosesAfterAnOddNumberOfMoves) {
  Board board({"oc"}, {.keys = "o bowtie form=0; c bowtie form=1", .goals = "bowtie=2"});
  TheBoard().SubControls();
  PassMove(board);
  board.Piece({1, 0}).TriggerToDestroy();
  // The right one began open and closed after the first move. After the second it is still closed,
  // so the hit is lost.
  EXPECT_EQ(board.Goal(bowtie), 2);
  PassMove(board);
  for (const int column : {0, 1}) MatchBelow({column, 0}, red);
  // The third move opens the right one again and closes the left, so only the right one is taken.
  EXPECT_EQ(board.Picture(), Rows{"b."});
}

}  // namespace
}  // namespace tilva
