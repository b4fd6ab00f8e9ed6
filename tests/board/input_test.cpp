/*
 * Feeds pointer and key events to a board and checks which of them become swaps, taps or placed
 * pieces. A drag must first be possible on the grid; then the gates lawDirection and lawClick may
 * refuse it, and an accepted swap that makes no match returns without costing a move. The tests
 * tell these outcomes apart by the sounds heard, the moves left and the picture.
 */
#include <gmock/gmock.h>

#include "board/specials/skill_blocks.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"
#include "foundation/player/configuration.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

// The start is rounded to whole pixels so that the distance dragged is exact; otherwise a drag of
// 50 could come out slightly below the limit.
void PressAndMove(Board& board, Vec2i square, Vec2 pixels) {
  const Vec2 start = glm::round(WorldToScreen(board.cell(square).position()));
  input().MovePointer(start);
  input().SetButton(PointerButton::kPrimary, true);
  input().MovePointer(start + pixels);
  input().SetButton(PointerButton::kPrimary, false);
  board.Run(0.1f);
  board.Settle();
}

TEST(Input, ADragSwapsFromFiftyPixelsOnAndSidewaysWhenItIsDiagonal) {
  Board board({"BYB", "RGR", "YBR"});
  PressAndMove(board, {1, 0}, {0, 49.9f});
  EXPECT_EQ(board.Heard("wrong_move"), 0);
  // Each axis moves 40 pixels, below the limit, but the length is about 56.6, so this counts as a
  // drag. With both axes equal, the sideways one is taken.
  PressAndMove(board, {0, 2}, {40, -40});
  EXPECT_EQ(board.Heard("mail_exit"), 1) << "sideways makes no match, and returns";
  EXPECT_EQ(board.Picture(), (Rows{"BYB", "RGR", "YBR"}));
  EXPECT_EQ(board.moves(), 20);
  PressAndMove(board, {1, 0}, {0, 50});
  EXPECT_EQ(board.Heard("wrong_move"), 2);
}

TEST(Input, RefusesWhatCannotBeSwappedWithoutAskingTheGate) {
  struct Case {
    const char* name;
    Vec2i from;
    Vec2i to;
  };
  const Case cases[] = {{"off the board", {0, 0}, {0, -1}}, {"into a hole", {0, 0}, {0, 1}},
                        {"into a gap", {2, 0}, {2, 1}},     {"onto a crate", {2, 0}, {3, 0}},
                        {"a crate", {3, 0}, {2, 0}},        {"under a cover", {1, 0}, {1, 1}},
                        {"a held square", {0, 0}, {1, 0}}};
  for (const Case& drag : cases) {
    SCOPED_TRACE(drag.name);
    Board board({"#Y~G", "RGBw"}, {.keys = "w wood form=1; h honey", .covers = {".h..", "...."}});
    int asked = 0;
    // This keeper counts its calls and allows everything, so a refusal has to come from the grid
    // and the count shows whether the gate was asked at all.
    board.developer().lawDirection.Add([&](Vec2i, Vec2i) { return ++asked > 0; });
    board.developer().HoldCell(board.cell({1, 0}), 1);

    board.Swap(drag.from, drag.to);

    EXPECT_EQ(board.Heard("impossible_move"), 1);
    EXPECT_EQ(board.Heard("wrong_move"), 0);
    EXPECT_EQ(asked, 0);
  }
}

TEST(Input, TheLastKeeperOfAGateDecides) {
  Board board({"RRGR*"});
  Developer& developer = board.developer();
  // Both keepers refuse, so neither the matching swap nor the tap on the bomb may cost a move.
  developer.lawDirection.Add([](Vec2i, Vec2i) { return false; });
  developer.lawClick.Add([](Vec2i) { return false; });
  board.Swap({3, 0}, {2, 0});
  board.Tap({4, 0});
  EXPECT_EQ(board.moves(), 20);

  // Added last, this keeper overrules the refusal that is still registered, for drags that start
  // at {3, 0}.
  developer.lawDirection.Add([](Vec2i from, Vec2i) { return from == Vec2i{3, 0}; });
  board.Swap({3, 0}, {2, 0});
  EXPECT_EQ(board.Picture(), Rows{"...G*"});
}

TEST(Input, ATapFiresOnlyASpecialPieceAndNotThroughALockOrAPanel) {
  Board board({"R*"});
  board.Tap({0, 0});

  board.developer().AddProtect();
  board.Touch({1, 0});
  board.developer().RemoveProtect();

  Object& panel = SceneRoot().AddChild("panel").Add<Canvas>(Layer::kPanel).object();
  panel.AddChild("backdrop").Stretch().Add<InputBlocker>();
  board.Tap({1, 0});
  // One check covers three refused taps: on a plain piece, under the lock and behind the panel.
  EXPECT_EQ(board.moves(), 20);

  panel.DestroyNow();
  board.Tap({1, 0});
  EXPECT_EQ(board.moves(), 19);
  EXPECT_EQ(board.Count(BlockType::bomb), 0);
}

TEST(Input, NumberKeysPlaceSpecialPiecesOnlyInDebugMode) {
  Board board({"RG"});
  const auto press_three = [&] {
    // The key acts on the square under the pointer, so the pointer has to be moved there first.
    input().MovePointer(WorldToScreen(board.cell({1, 0}).position()));
    input().SetKey(KeyOf('3'), true);
    input().SetKey(KeyOf('3'), false);
    board.Settle();
  };
  press_three();
  EXPECT_EQ(board.Picture(), Rows{"RG"});
  Configuration::debugmode = true;
  press_three();
  EXPECT_EQ(board.Picture(), Rows{"R|"});
}

TEST(Swap, LeavingAGeneratorForAnEmptySquareRefillsIt) {
  Board board({"RR.R"}, {.keys = "V square generator fixed=blue", .cells = {"...V"}});
  // The red completes three in a row and leaves the generator's square empty, so a blue is made
  // there and nowhere else.
  board.Swap({3, 0}, {2, 0});
  EXPECT_EQ(board.Picture(), Rows{"...B"});
}

TEST(Swap, EndsAndFreesBothSquaresWhenAPieceIsDestroyedOnItsWayBack) {
  Board board({"BY", "RG"});
  board.Drag({0, 0}, {1, 0});
  ASSERT_TRUE(board.RunUntil([&] { return board.Heard("mail_exit") > 0; }));
  // The return has begun and the grid has the red back at {0, 0}, so it is the red that goes. The
  // blue can fall into its place only if the swap frees the square.
  board.Piece({0, 0}).Triggered();
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{".Y", "BG"}));
  EXPECT_EQ(board.moves(), 20);
}

}  // namespace
}  // namespace tilva
