/*
 * Hits boards drawn as rows of text and checks when layered or many-part pieces give way. A test
 * builds a Board, strikes it through Blast, MatchBelow or Triggered(), then compares its picture,
 * goals or sounds. Rows of text run from the top down, while squares are {column, row} counted
 * from the bottom left.
 */
#include <gtest/gtest.h>

#include "board/specials/skills.h"
#include "board_elements/layers/cup_block.h"
#include "engine/core/scene.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

TEST(Honey, TakesTheHitForItsPieceWhichMayThenMatch) {
  Board board({"RRRw"}, {.keys = "h honey; w wood form=1", .covers = {".h.h"}});
  // The honey over the wood takes this strike, so the wood, which one hit removes, is still there.
  MatchBelow({3, 0}, blue);
  EXPECT_EQ(board.Picture(), Rows{"RRRw"});
  // Freeing the middle R completes the line, and that match strikes the now bare wood beside it,
  // so the row empties.
  MatchBelow({1, 0}, blue);
  board.Settle();
  EXPECT_EQ(board.Picture(), Rows{"...."});
}

TEST(Chain, HoldsItsPieceFromTheStartUntilItBreaks) {
  Board board({"G", "R", "_"}, {.keys = "c chain form=2", .covers = {".", "c", "."}});
  // Settling before each hit shows that a single remaining link still holds R above the gap, with
  // G resting on it.
  for (int links = 2; links > 0; --links) {
    board.Settle();
    EXPECT_EQ(board.Picture(), (Rows{"G", "R", "."}));
    board.Piece({0, 1}, LayerType::Top).Triggered();
  }
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".", "G", "R"}));
}

TEST(Curtains, AreFedFromTheBottomLeftBeforeDrillsAndGoalsAndFreeTheirPieces) {
  Board board({"BBBGY#..", "YGYBG#d+", "RRRRRRRR"},
              {.keys = "a redcurtain w=3 h=2 l=2; b redcurtain w=2 h=2 l=2; d drillred form=1 l=2",
               .goals = "red=9 blue=9",
               .covers = {"a++b+...", "+++++...", "........"}});
  const auto remove_red = [&](std::initializer_list<int> columns) {
    for (const int column : columns) Blast(board, {column, 0});
    board.Settle();
  };
  // Seven reds come off in the two calls: 2 + 2 feed the curtains, 2 the drill and 1 the goal, 9 -
  // 1 = 8. These first three finish curtain a and feed b once.
  remove_red({5, 6, 7});
  EXPECT_EQ(board.Picture(LayerType::Top), (Rows{"...rr#..", "...rr#..", "........"}));
  // Losing its curtain lets the top row's BBB match: 9 - 3 = 6.
  EXPECT_EQ(board.Goal(blue), 6);
  EXPECT_EQ(board.Piece({6, 1}).hp, 2);

  remove_red({0, 1, 2, 3});
  EXPECT_EQ(board.Count(redcurtain) + board.Count(drillred), 0);
  EXPECT_EQ(board.Goal(red), 8);
}

TEST(Cups, ALayerBreaksAtItsLastCupWithOneSound) {
  Board board({"ccR"}, {.keys = "c cup l=1"});
  Blast(board, {0, 0});
  EXPECT_EQ(board.Heard("cupboard_container_break"), 0);
  Blast(board, {1, 0});
  board.Settle();
  EXPECT_EQ(board.Count(cup), 0);
  EXPECT_EQ(board.Heard("cupboard_container_break"), 1);
}

TEST(Jelly, IsSpreadOnceOnEverySquareThatARecordHasNotCoveredAlready) {
  Board board({"G.#", "RBY"}, {.keys = "j nianye", .goals = "nianye=4", .unders = {"...", ".j."}});
  EXPECT_EQ(board.Count(nianye), 5);
  Blast(board, {1, 0});
  EXPECT_EQ(board.Goal(nianye), 4);
  for (int removals = 0; removals < 2; ++removals) {
    // The first pass removes R and counts its square. G then falls into the same square, and
    // removing it counts nothing more.
    Blast(board, {0, 0});
    board.Settle();
    EXPECT_EQ(board.Goal(nianye), 3);
  }
}

TEST(FlowerBed, GrassesItsSurroundingsAndRaisesTheGoalByTheNewTiles) {
  Board board({".....", "m....", "++#..", "f+..."},
              {.keys = "f flowerbed; m mail; g grass form=2; p purplegrass form=1",
               .goals = "flowerbed=1 grass=1",
               .unders = {".....", ".gp..", ".....", "....."}});
  Blast(board, {0, 0}, 4);
  board.Settle();
  EXPECT_EQ(board.Picture(LayerType::Bottom), (Rows{".....", ".gp..", "gg#..", "ggg.."}));
  // Five new tiles, two in row 1 and three in row 0, join the goal of 1. The mail, the hole and
  // the two squares with grass of their own gain none.
  EXPECT_EQ(board.Goal(grass), 6);
  EXPECT_FALSE(TheBoard().completed);
}

TEST(Cups, StayUntilTheirWholeLayerIsHit) {
  Board board({"aaabm"}, {.keys = "a cup l=1; b cup l=2; m mine l=1", .goals = "cup=4"});
  // Column 0 is hit twice but counts once: 4 - 2 = 2.
  for (const int column : {0, 0, 2}) Blast(board, {column, 0});
  board.Settle();
  EXPECT_EQ(board.Picture(), Rows{"ccccm"});
  EXPECT_EQ(board.Goal(cup), 2);
  Blast(board, {1, 0});
  board.Settle();
  EXPECT_EQ(board.Picture(), Rows{"...cm"});
}

TEST(Cups, SendPropellersToTheLayerWithTheFewestLeft) {
  Board board({"aab"}, {.keys = "a cup l=4; b cup l=7"});
  EXPECT_EQ(CupsBlock::self->GetPriorityLayer(), 7);
  // A cup that a propeller has locked no longer counts as left, so the aim moves from layer 7 to
  // layer 4, and to -1 once both cups there are hit.
  board.Piece({2, 0}).PropellerLocking(SceneRoot().Add<Skills>());
  EXPECT_EQ(CupsBlock::self->GetPriorityLayer(), 4);
  Blast(board, {0, 0});
  Blast(board, {1, 0});
  EXPECT_EQ(CupsBlock::self->GetPriorityLayer(), -1);
}

TEST(Mines, FollowTheFirstOfTheirLayerByDistance) {
  Board board({"aaaab"}, {.keys = "a mine l=1; b mine l=2", .goals = "mine=5"});
  Blast(board, {0, 0}, 2);
  // This offset puts the samples at 0.1, 0.3, 0.5, 0.7 and 0.9 s, between the blasts. The last two
  // agree because the mine of layer 2 does not follow.
  board.Run(0.1f);
  for (const char* expected : {".mmmm", "..mmm", "...mm", "....m", "....m"}) {
    EXPECT_EQ(board.Picture(), Rows{expected});
    board.Run(0.2f);
  }
  EXPECT_EQ(board.Goal(mine), 1);
}

}  // namespace
}  // namespace tilva
