/*
 * Spoils a fresh board in one way per case and expects RestFaults to report that one fault and
 * nothing else. The board is built anew inside the loop, so a count left raised by one case cannot
 * reach the next.
 */
#include "board/rest_check.h"

#include <gmock/gmock.h>

#include "board/pieces/gravity_block.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

TEST(RestCheck, FindsWhatWasNeverReleased) {
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  const std::pair<void (*)(Board&), const char*> cases[] = {
      {[](Board& board) { board.developer().AddProtect(); }, "the lock is 1"},
      {[](Board& board) { board.developer().AddPerformSkill(); }, "effects is 1"},
      {[](Board& board) {
         board.cell({0, 0}).RemoveOccupy();
       },
       "0,0: occupancy -1"},
      {[](Board& board) {
         board.Piece({0, 0}).Protect(true);
       },
       "red is protected"},
      {[](Board& board) {
         board.Piece({0, 0}).AddWork();
       },
       "busy"},
      {[](Board& board) {
         board.Piece({0, 0}).object().At(3, 3);
       },
       "drawn off its square"},
      {[](Board& board) {
         board.Piece<GravityBlock>({0, 0}).SetGravity(false);
       },
       "frozen"},
      {[](Board& board) {
         board.cell({0, 0}).AddBlock(nullptr);
       },
       "in no square"},
  };
  for (const auto& [spoil, fault] : cases) {
    Board board({"RG"});
    spoil(board);
    // ElementsAre with a single matcher demands exactly one fault, so a spoil that trips a second
    // check fails too.
    EXPECT_THAT(RestFaults(board.developer()), testing::ElementsAre(testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tilva
