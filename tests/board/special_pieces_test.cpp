/*
 * Checks swaps, taps and hits on special pieces by the effects they ask for, not by what those
 * effects would do. A recorder takes the place of the board's effect factory and writes down a
 * name, a position and the game time for each request. Because nothing is launched, later pieces
 * stay where a real effect would have struck them, and the expected pictures allow for that.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "board/seams.h"
#include "board/specials/skill_blocks.h"
#include "engine/time/game_time.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

using Log = std::vector<std::string>;

/// Writes down which effects the board asks for, and starts none.
class RecordedEffects final : public EffectFactory {
 public:
  // Needs a Board to exist already, because it hangs the recorder on TheBoard() and points the
  // board's factory at it. Requests made before this call are not in the log.
  static RecordedEffects& TakeOver() {
    auto& recorded = TheBoard().object().Add<RecordedEffects>();
    TheBoard().effects = recorded;
    return recorded;
  }

  void Propeller(Vec2, Vec2i from) override { Note("propeller", from); }
  void Rocket(Vec2, Vec2i from, RocketDirection direction) override {
    // The direction's number is the index, so the names must stand in the order of
    // RocketDirection.
    Note(std::array{"up", "down", "left", "right"}[static_cast<int>(direction)], from);
  }
  void Bomb(Vec2, Vec2i from) override { Note("bomb", from); }
  void ColourBall(Vec2, Vec2i from, std::optional<BlockType> partner, int colour) override {
    // Without a partner the note reads "ball yellow 1"; with a rocket as partner it reads "rocket
    // blue 1".
    Note(fmt::format("{} {}", partner ? NameOf(*partner) : "ball", NameOf(TypeOf(colour))), from);
  }
  void DoubleBomb(Cell& onto) override { Note("double bomb", onto.coordinate); }
  void DoubleBall(Cell& onto) override { Note("double ball", onto.coordinate); }
  void RocketWithBomb(Cell&, Cell& onto) override { Note("rocket with bomb", onto.coordinate); }
  void Carrier(Cell&, Cell& onto, SkillBlock& carried) override {
    Note(fmt::format("carry {}", NameOf(carried.blockType)), onto.coordinate);
    // No effect is there to take the carried piece away, so the recorder removes it itself.
    carried.Destroy();
  }
  void Mystery(Vec2, Vec2i from, int) override { Note("mystery", from); }
  void Dynamite(Vec2) override { Note("dynamite", {}); }
  void Hammer(Cell& square) override { Note("hammer", square.coordinate); }
  void Arrow(int row) override { Note("arrow", {row, 0}); }
  void Cannon(int column) override { Note("cannon", {column, 0}); }

  Log log;
  std::vector<double> times;

 private:
  // Only x is written, so the tests tell squares apart by column. Both lists grow together, which
  // makes times[i] the moment of log[i].
  void Note(std::string_view what, Vec2i at) {
    log.push_back(fmt::format("{} {}", what, at.x));
    times.push_back(GameTime());
  }
};

TEST(SpecialPieces, EachSwapStartsItsEffectsFromWhereItEnded) {
  struct Case {
    std::string pair;
    Log effects;
  };
  // The left piece ends at column 1 and the right one at 0: the rocket of "|G" fires from 1, the
  // bomb of "G*" from 0.
  const Case cases[] = {
      {"|G", {"up 1", "down 1"}},
      {"G*", {"bomb 0"}},
      {"@Y", {"ball yellow 1"}},
      {"xx", {"propeller 1", "propeller 1", "propeller 1"}},
      {"||", {"left 1", "right 1", "up 1", "down 1"}},
      {"**", {"double bomb 1"}},
      {"@@", {"double ball 1"}},
      {"x-", {"carry rocket 1"}},
      {"*x", {"carry bomb 1"}},
      {"*-", {"rocket with bomb 1"}},
      {"@x", {"airplane blue 1"}},
      {"-@", {"rocket blue 1"}},
      {"@*", {"bomb blue 1"}},
  };
  for (const Case& swap : cases) {
    SCOPED_TRACE(swap.pair);
    // The tail holds two blues and one red, so blue is the colour named when a ball meets another
    // special piece.
    Board board({swap.pair + ".BRB"});
    const RecordedEffects& effects = RecordedEffects::TakeOver();
    board.Swap({0, 0}, {1, 0});
    EXPECT_THAT(effects.log, testing::UnorderedElementsAreArray(swap.effects));
    EXPECT_THAT(board.Picture()[0], testing::MatchesRegex("[.GY]{2}\\.BRB"));
    EXPECT_EQ(board.moves(), 19);
  }
}

TEST(SpecialPieces, TouchingPropellersLeaveOneAfterAnotherAndTheirBlastDelaysABomb) {
  Board board({"YGBY", "xxx*"});
  const RecordedEffects& effects = RecordedEffects::TakeOver();
  board.Tap({1, 0});

  // The tapped propeller comes first and its neighbours follow. Entry 2 is due 0.1 s after entry
  // 0, and the bomb 0.1 s after that.
  ASSERT_EQ(effects.log, (Log{"propeller 1", "propeller 0", "propeller 2", "bomb 3"}));
  EXPECT_NEAR(effects.times[2] - effects.times[0], 0.1, 0.02);
  EXPECT_NEAR(effects.times[3] - effects.times[2], 0.1, 0.02);
  // The recorded bomb blasts nothing, so the Y above it survives and drops into its square.
  EXPECT_EQ(board.Picture(), (Rows{"....", "...Y"}));
}

TEST(SpecialPieces, AColourBallTakesTheCommonestColourAndIgnoresHitsUntilTheWin) {
  // Blue and red tie at two each, and red is the one named.
  Board board({"@@BRGBR"});
  const RecordedEffects& effects = RecordedEffects::TakeOver();
  board.Piece({0, 0}).Triggered();
  board.Tap({1, 0});
  EXPECT_EQ(effects.log, Log{"ball red 1"});

  // With the coloured pieces gone and the win set, the hit that was ignored before now removes the
  // ball.
  for (int x = 2; x < 7; ++x) board.Piece({x, 0}).Destroy();
  board.developer().completed = true;
  board.Piece({0, 0}).Triggered();
  board.Settle();
  EXPECT_EQ(board.Count(BlockType::colorball), 0);
  EXPECT_EQ(effects.log.size(), 1u) << "with no colour to take it only leaves";
}

TEST(SpecialPieces, AnArmedBoosterTakesTheNextPressOnly) {
  Board board({"RG*"});
  const RecordedEffects& effects = RecordedEffects::TakeOver();
  board.developer().selectedSkill = true;
  board.developer().selectedSkillId = 3;
  board.Tap({2, 0});
  EXPECT_EQ(board.moves(), 20);
  board.Tap({2, 0});
  // The first press goes to the cannon and costs no move. The bomb is still there for the second,
  // which fires it although the test never disarms the booster.
  EXPECT_EQ(effects.log, (Log{"cannon 2", "bomb 2"}));
}

}  // namespace
}  // namespace tilva
