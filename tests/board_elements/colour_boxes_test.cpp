/*
 * Covers boxes, wood, the lamp and the chest, whose answer to a match depends on its colour.
 * Matches are made beside a piece with MatchBelow or by a real swap, blasts come from Blast, and
 * the goal that remains shows what was counted. Where timing or turn order matters, the tests run
 * the clock or end the move themselves.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

TEST(ColourBoxes, EachColourTakesOnlyItsOwnShare) {
  const std::pair<BlockType, int> cases[] = {{paintbox, 1}, {dynamitebox, 2}};
  for (const auto& [box, share] : cases) {
    const std::string name(NameOf(box));
    Board board({"++", "k+"}, {.keys = "k " + name, .goals = name + "=20"});
    // Three greens count once for paintbox and twice for dynamitebox, and purple counts for
    // nothing, so 20 becomes 19 or 18.
    for (const BlockType colour : {purple, green, green, green, purple}) MatchBelow({0, 0}, colour);
    EXPECT_EQ(board.Goal(box), 20 - share);
    // A blast takes a red one first, which leaves one fewer for red matches.
    Blast(board, {0, 0});
    // For dynamitebox the blast makes 18 into 17, the first red makes it 16 and the second finds
    // no red left. For paintbox the blast already took the only red.
    for (const BlockType colour : {red, red}) MatchBelow({0, 0}, colour);
    EXPECT_EQ(board.Goal(box), 20 - 2 * share);
  }
}

TEST(PotionBox, EachHitShakesTheBottlesStillStandingWithTheFirstTwitch) {
  for (const bool blast : {false, true}) {
    Board board({"++", "k+"}, {.keys = "k paintbox", .goals = "paintbox=4"});
    blast ? Blast(board, {0, 0}) : MatchBelow({0, 0}, red);
    std::vector<std::string> standing;
    for (const Object* part : board.Piece({0, 0}).sprite->object().children()) {
      const Animator* bottle = part->Get<Animator>();
      // Parts without an animator are not bottles, and an inactive bottle is one already taken.
      // One hit of four leaves three.
      if (bottle != nullptr && part->IsActive()) standing.emplace_back(bottle->state());
    }
    EXPECT_EQ(standing, std::vector<std::string>(3, "PotionAnimation1")) << (blast ? "a blast" : "a match");
  }
}

TEST(ColourWood, CountsEveryMatchOfItsColourForTheSharedGoal) {
  Board board({"g"}, {.keys = "g greenwood form=3", .goals = "redwood=2 greenwood=3"});
  for (const BlockType colour : {green, red, green}) MatchBelow({0, 0}, colour);
  // The two goals add up to five and the two greens bring that to three; the red in between
  // changes nothing.
  EXPECT_EQ(board.Goal(redwood), 3);
  EXPECT_EQ(board.Piece({0, 0}).hp, 1);
}

TEST(Dynamite, BlastsTheBoardASecondAndAHalfAfterItsLastStick) {
  Board board({"++GBGw", "d+BGBY"}, {.keys = "d dynamitebox; w wood form=1"});
  Blast(board, {0, 0}, 8);
  board.Run(1.4f);
  // The box is drawn in all four squares it covers. It has had its eight hits, yet at 1.4 s
  // nothing has gone.
  EXPECT_EQ(board.Picture(), (Rows{"ddGBGw", "ddBGBY"}));
  board.Settle();
  EXPECT_EQ(board.Picture(), (Rows{"......", "......"}));
}

TEST(Lamp, JudgesAPlainThreeByTheColourShownWhenItWasMade) {
  // The swap completes a column of three beside the lamp. Yellow counts, but green, which comes
  // next in the lamp's round, must not count merely because the move has ended.
  const std::pair<Rows, int> cases[] = {{{"+++YB", "+++YR", "l++BY"}, 8}, {{"+++GB", "+++GR", "l++BG"}, 9}};
  for (const auto& [rows, left] : cases) {
    Board board(rows, {.keys = "l lamp form=2", .goals = "lamp=9"});
    board.Swap({4, 0}, {3, 0});
    ASSERT_EQ(board.moves(), 19);
    EXPECT_EQ(board.Goal(lamp), left);
  }
}

TEST(Lamp, GoesRoundItsFourColours) {
  Board board({"+++", "+++", "l++"}, {.keys = "l lamp"});
  // The list ends on yellow again to prove that the round closes after four steps.
  for (const BlockType shown : {yellow, green, blue, red, yellow}) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
      EXPECT_EQ(board.Piece({0, 0}).ReactsTo(colour), colour == shown);
    }
    TheBoard().SubControls();
  }
}

TEST(MysteryChest, IgnoresBlastsAndTakesTheCommonestColourTheLowestAmongEquals) {
  Board board({"mBRYBR"}, {.keys = "m mystery form=1", .goals = "mystery=2"});
  board.Piece({0, 0}).TriggerToDestroy();
  EXPECT_EQ(board.Goal(mystery), 2);
  MatchBelow({0, 0}, purple);
  board.Settle();
  // Blue and red tie at two, and red goes. Without refill its squares stay empty, as does the
  // chest's.
  EXPECT_EQ(board.Picture(), Rows{".B.YB."});
  EXPECT_EQ(board.Goal(mystery), 1);
}

}  // namespace
}  // namespace tilva
