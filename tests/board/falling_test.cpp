/*
 * Checks where pieces come to rest, when they start to fall and how a match treats pieces still in
 * the air. The grid and the picture are tested apart: a falling piece belongs to its new square at
 * once, while its position catches up later. Rows are drawn from the top down but squares are
 * counted from the bottom, so {0, 0} is the left square of the last row.
 */
#include <gmock/gmock.h>

#include <functional>

#include "board/pieces/gravity_block.h"
#include "engine/time/game_time.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

TEST(Falling, GoesThroughGapsAndRoundWhatShutsAColumnOff) {
  struct Case {
    const char* name;
    Rows before;
    Rows after;
    Rows covers;
  };
  // In these pictures "." is an empty square, "~" a gap that pieces pass through and "#" a hole. A
  // piece slides sideways only into a column that something shuts off from above. With "#R#" over
  // ".G.", both lower corners lie under holes, and the red takes the left one. An empty chain
  // shuts off the column to the left of a piece but not the one to its right.
  const Case cases[] = {
      {"straight down, in order", {"R", "G", ".", "."}, {".", ".", "R", "G"}},
      {"through a gap", {"R", "~", "~", "."}, {".", "~", "~", "R"}},
      {"not into a gap over a piece", {"R", "~", "G"}, {"R", "~", "G"}},
      {"not sideways into an open column", {".R", ".G"}, {".R", ".G"}},
      {"under a hole, the left first", {"#R#", ".G."}, {"#.#", "RG."}},
      {"under a crate on the right", {"Rw", "G."}, {".w", "GR"}},
      {"off a hole", {"#R", ".#", ".."}, {"#.", ".#", "R."}},
      {"under a chained piece", {"RB", "G."}, {".B", "GR"}, {".c", ".."}},
      {"under an empty chain on the left", {".R", ".G"}, {"..", "RG"}, {"c.", ".."}},
      {"not under an empty chain on the right", {"R.", "G."}, {"R.", "G."}, {".c", ".."}},
  };
  for (const Case& fall : cases) {
    SCOPED_TRACE(fall.name);
    Board board(fall.before, {.keys = "w wood form=1; c chain form=1", .covers = fall.covers});
    board.Settle();
    EXPECT_EQ(board.Picture(), fall.after);
  }
}

TEST(Falling, APieceAtRestFallsAsSoonAsWhatHeldItUpGoes) {
  struct Case {
    const char* name;
    Rows before;
    std::function<void(Board&)> hold;
    std::function<void(Board&)> release;
  };
  // DestroyNow removes the object directly, so the square gets no notice that it is empty, and the
  // piece above has to find that out for itself.
  const auto destroy_below = [](Board& board) { board.Piece({0, 1}).object().DestroyNow(); };
  const Case cases[] = {
      {"a square held below",
       {"R", "G", "B"},
       [&](Board& board) {
         // The hold keeps the square taken after its piece has gone. Without it the red would fall
         // during the first half second, before the release that is being tested.
         board.cell({0, 1}).AddOccupy();
         destroy_below(board);
       },
       [](Board& board) {
         board.cell({0, 1}).RemoveOccupy();
       }},
      {"a hole below",
       {"R", "#", "B"},
       [](Board&) {},
       [](Board& board) {
         board.cell({0, 1}).SetActive(true);
       }},
      {"a piece below that goes without a word to its square", {"R", "G", "B"}, [](Board&) {}, destroy_below},
  };
  for (const Case& fall : cases) {
    SCOPED_TRACE(fall.name);
    Board board(fall.before);
    fall.hold(board);
    board.Run(0.5f);
    EXPECT_EQ(board.At({0, 2}), BlockType::red);
    fall.release(board);
    board.Run(0.5f);
    EXPECT_EQ(board.Picture(), (Rows{".", "R", "B"}));
    // The picture shows the grid, which runs ahead of the fall, so the position is compared as
    // well to show that the piece has landed.
    EXPECT_EQ(board.Piece({0, 1}).position(), board.cell({0, 1}).position());
  }
}

TEST(Falling, APieceAtRestThatIsCarriedOffItsSquareGoesBack) {
  Board board({"R", "G"});
  board.Run(0.5f);
  GravityBlock& piece = board.Piece<GravityBlock>({0, 1});
  const Vec2 home = board.cell({0, 1}).position();
  // Just the object is moved, by half a square. The grid still has the piece on its own square,
  // and that is where it must return.
  piece.object().SetWorldPosition(home + Vec2{0, 0.5f});
  board.Run(0.5f);
  EXPECT_EQ(piece.position(), home);
  EXPECT_EQ(board.Picture(), (Rows{"R", "G"}));
}

TEST(Falling, WaitsForAHeldSquareThenTakesItAtOnceAndLandsOneAfterAnother) {
  Board board({"B", "G", "R"});
  // The square is held for one second, so at 0.9 s nothing has fallen although the red beneath is
  // gone.
  board.developer().HoldCell(board.cell({0, 0}), 1);
  board.Piece({0, 0}).Destroy();
  std::vector<double> landings;
  for (const int row : {1, 2}) {
    // The callbacks are tied to the pieces, not to their squares, so they still report after the
    // green and the blue have moved down.
    board.Piece<GravityBlock>({0, row}).endMove.Connect(
        [&](GravityBlock&) { landings.push_back(GameTime()); });
  }
  board.Run(0.9f);
  EXPECT_EQ(board.Picture(), (Rows{"B", "G", "."}));

  ASSERT_TRUE(board.RunUntil([&] { return board.At({0, 0}).has_value(); }));
  const double released = GameTime();
  EXPECT_EQ(board.Piece({0, 0}).position(), board.cell({0, 1}).position())
      << "the grid is ahead of the picture";
  board.Settle();

  // 0.02 s of waiting, and one square at 36 squares a second squared.
  ASSERT_EQ(landings.size(), 2u);
  // One square from rest at that rate takes the root of 2 / 36, about 0.236 s; with the wait that
  // makes 0.256 s.
  EXPECT_NEAR(landings[0] - released, 0.256, 0.02);
  EXPECT_NEAR(landings[1] - landings[0], 0.04, 0.015);
}

TEST(Falling, AMatchWaitsForItsLastPieceToLand) {
  Board board({"..R", "...", "...", "...", "...", "R..", ".R."});
  // The red of column 2 has six squares to fall. The grid already has it at the bottom, so the
  // match is found and its pieces are protected, but they may not go before it arrives.
  ASSERT_TRUE(board.RunUntil([&] { return board.Piece({1, 0}).protect; }));
  const Ref<GravityBlock> last = board.Piece<GravityBlock>({2, 0});
  EXPECT_TRUE(last->moving);
  ASSERT_TRUE(board.RunUntil([&] { return last->triggered; }));
  EXPECT_EQ(last->position(), board.cell({2, 0}).position());
  board.Settle();
  EXPECT_EQ(board.Count(BlockType::red), 0);
}

TEST(Falling, AMatchGoesOnWhenThePieceThatItWaitsForIsDestroyed) {
  Board board({"..R", "...", "...", "...", "...", "R..", ".R."});
  ASSERT_TRUE(board.RunUntil([&] { return board.Piece({1, 0}).protect; }));
  // The match is waiting for this piece, which is now destroyed in the air. The two other reds
  // must still go instead of staying protected for good.
  board.Piece({2, 0}).TriggerToDestroy();
  board.Settle();
  EXPECT_EQ(board.Count(BlockType::red), 0);
}

TEST(Falling, LeavesTheSpecialPieceOfAStandingFourAtItsTop) {
  Board board({"R", "R", "R", ".", "R"});
  // The four close up to fill the lowest squares, so their top is the second row of the picture.
  // The run stops as soon as the rocket exists, before it can fall.
  ASSERT_TRUE(board.RunUntil([&] { return board.Count(BlockType::rocket) == 1; }));
  EXPECT_EQ(board.Picture(), (Rows{".", "-", ".", ".", "."}));
}

}  // namespace
}  // namespace tilva
