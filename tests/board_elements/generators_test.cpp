/*
 * Tests pieces that throw or hand out others, and how they stop once the goal is covered. A hit
 * sets off a throw, settling lets the pieces land, and then the board and the goals are counted.
 * Several tests leave too little room or strike during the throw, as that is where pieces could be
 * lost or counted twice.
 */
#include <gtest/gtest.h>

#include "board/goals/collection_node.h"
#include "board_elements/dispensers/dispensers.h"
#include "engine/animation/animator.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

void MakeThrow(Board& board, Vec2i generator) {
  // One such hit sets off a whole throw, where ordinary blasts would have to be repeated.
  board.Piece(generator).TriggerToDestroy();
  board.Settle();
}

TEST(Jars, ThrowExactlyTheirGoalBetweenThemAndThenAllClose) {
  Board board({"?????", "?????", "jjjPw"}, {.keys = "j pumpkin_jar; w wood form=1", .goals = "pumpkin=7"});
  // The jars share a goal of seven: the throws bring 3, 3 and 1, and the last hit brings none.
  const std::pair<Vec2i, int> throws[] = {{{0, 0}, 3}, {{1, 0}, 6}, {{0, 0}, 7}, {{2, 0}, 7}};
  for (const auto& [jar_at, pumpkins] : throws) {
    MakeThrow(board, jar_at);
    EXPECT_EQ(board.Count(pumpkin), pumpkins);
    // The third jar has not been struck when the total reaches seven, yet it must close with the
    // others.
    EXPECT_EQ(board.Piece({2, 0}).triggered, pumpkins == 7);
  }
  EXPECT_EQ(board.Picture().back(), "pppPw");
}

TEST(Hat, ItsPiecesMatchAtOnceAndThoseTheyReplaceCountForNothing) {
  // The three squares beside the hat are just enough for its three purples. They match at once and
  // take the goal from 6 to 3.
  Board board({"hRG."}, {.keys = "h hat", .goals = "purple=6 red=1"});
  Blast(board, {0, 0}, 3);
  board.Run(0.3f);
  // Hits during the throw are lost.
  Blast(board, {0, 0}, 2);
  board.Settle();
  EXPECT_EQ(board.Goal(purple), 3);
  EXPECT_EQ(board.Goal(red), 1);
  EXPECT_EQ(board.Piece({0, 0}).hp, 2) << "only the match beside it has hit it since";
}

TEST(Hat, WastesAThrowForWhichThereIsNoRoom) {
  Board board({"hRGw"}, {.keys = "h hat; w wood form=1", .goals = "purple=3"});
  MakeThrow(board, {0, 0});
  // The crate leaves two usable squares where three are needed, so nothing is placed.
  EXPECT_EQ(board.Picture(), Rows{"hRGw"});
  Blast(board, {3, 0});
  board.Settle();
  MakeThrow(board, {0, 0});
  // Had the wasted throw counted, one good throw of three would take the goal below 0.
  EXPECT_EQ(board.Goal(purple), 0);
}

TEST(Grower, SowsEnoughGrassToMeetItsGoal) {
  Board board({"gRGBYRG"}, {.keys = "g grow_flowers", .goals = "grass=8"});
  // The third throw covers no new square.
  for (const int tiles : {3, 5, 5}) {
    MakeThrow(board, {0, 0});
    EXPECT_EQ(board.Count(grass), tiles);
  }
  EXPECT_FALSE(board.cell({0, 0}).bottom);
  for (const Cell* square : TheBoard().cellMatrix->cells()) {
    if (square->bottom) square->bottom->TriggerToDestroy();
  }
  // One strike at each of the five tiles brings 8 to 0, so some of them must count more than once.
  EXPECT_EQ(board.Goal(grass), 0);
}

TEST(CandyMachine, ScattersFourCandiesThatMatchesCanTake) {
  Board board({"++##", "c+RP"}, {.keys = "c candybox", .goals = "candybox=4"});
  MakeThrow(board, {0, 0});
  EXPECT_EQ(board.Count(candybox), 4);
  EXPECT_EQ(board.At({3, 0}), purple);
  EXPECT_EQ(TheBoard().effectTranform->WorldPosition(), Vec2(0, 0));
  // These squares lie just below and above the board, so the made-up match borders the machine's
  // former squares and the one at 2,0.
  const Vec2i around[] = {{0, -1}, {1, -1}, {2, -1}, {0, 2}, {1, 2}};
  TheBoard().TriggerNeighbor(around, IdOf(blue));
  board.Settle();
  EXPECT_EQ(board.Goal(candybox), 0);
}

TEST(CandyMachine, LosesItsCandiesWithoutRoomForAll) {
  // The tile covers one of the four squares the machine leaves. Three candies would fit, but none
  // is placed.
  Board board({"++", "c+"}, {.keys = "c candybox; h tiles", .covers = {".h", ".."}});
  MakeThrow(board, {0, 0});
  EXPECT_EQ(board.Count(candybox), 0);
}

TEST(Dispensers, GiveOneForEachHitUntilTheWholeFamilyCloses) {
  const std::pair<BlockType, int> families[] = {{mail, 2}, {jar, 0}, {ufo, 0}};
  for (const auto& [family, staying] : families) {
    const std::string name(NameOf(family));
    SCOPED_TRACE(name);
    Board board({"bb"}, {.keys = "b " + name + " form=1", .goals = name + "=3 red=1"});
    MatchBelow({0, 0}, red);
    EXPECT_EQ(board.Goal(family), family == ufo ? 3 : 2);
    // A red match does not open ufo, so it needs all three blasts where the others need two.
    Blast(board, {0, 0}, board.Goal(family));
    board.Settle();
    EXPECT_TRUE(TheBoard().collectionNode->cts[0]->hook);
    EXPECT_EQ(board.Count(family), staying);
    // The blasts all went to the box at 0,0. Mail boxes remain on the board, so the other one must
    // show that it closed as well.
    EXPECT_TRUE(staying == 0 || board.Piece({1, 0}).triggered);
  }
}

TEST(Dispensers, OnlyMailAndBoneBoxesOpenTheirFlapAsTheyGive) {
  for (const BlockType family : {mail, jar, ufo}) {
    const std::string name(NameOf(family));
    SCOPED_TRACE(name);
    Board board({"bb"}, {.keys = "b " + name + " form=1", .goals = name + "=3"});
    Blast(board, {0, 0});
    EXPECT_EQ(board.Goal(family), 2);
    EXPECT_EQ(board.Piece({0, 0}).animator->state() == "MallBox_Trigger", family != ufo);
  }
}

TEST(Dispensers, LettersOfOneBlastLeaveInARow) {
  Board board({"m"}, {.keys = "m mail"});
  // Asking is itself a change: each call returns a wait 0.05 s longer than the last, until 0.1 s
  // of game time starts the row afresh.
  for (const float wait : {0.f, 0.05f, 0.1f}) EXPECT_FLOAT_EQ(PostsBoxBlock::self->GetWaitTime(), wait);
  board.Run(0.1f);
  EXPECT_EQ(PostsBoxBlock::self->GetWaitTime(), 0);
}

}  // namespace
}  // namespace tilva
