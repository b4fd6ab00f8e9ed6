/*
 * Holds one table of how much each kind withstands and runs it three times: with red matches, with
 * blasts and with a single drill hit. Each row gets its own board with one piece and a goal too
 * large to finish, so the drop in the goal is what the piece counted. The remaining tests cover
 * rules that the table cannot express, such as doors, shared blasts and random contents.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "board/goals/collection_node.h"
#include "board/pieces/gravity_block.h"
#include "board/pieces/resting_blocks.h"
#include "engine/draw/picture.h"
#include "level/piece_catalogue.h"
#include "tests/board_elements/strikes.h"

namespace tilva {
namespace {

using enum BlockType;

// Zero cannot be mistaken for a result, because a piece that is cleared took at least one strike.
constexpr int kNever = 0;
// Must stay above the largest unit count in the table, which is 9, so that no goal is met during a
// test.
constexpr int kPlenty = 50;

struct Toughness {
  // The kind's name up to the first space, then its options.
  std::string key;
  /// The red matches beside it, or the blasts, that clear it.
  int matches;
  int blasts;
  /// What it has then counted for its goal.
  int units;
  // Such a piece stays after one TriggerToDestroy and has counted nothing by then.
  bool survives_a_drill = false;
};

// Strikes and units may differ: ambry takes eight strikes but counts seven, as the first only
// opens its door.
const Toughness kKinds[] = {
    {"wood form=3", 3, 3, 1},
    {"owl form=2", kNever, 2, 1},
    {"ambry", 8, 8, 7},
    {"safe", kNever, 5, 1},
    {"bowling", kNever, 6, 5},
    {"shell", 1, 1, 1},
    {"bottle form=4", 2, 2, 1},
    {"pig", kNever, 1, 1},
    {"rock", kNever, 2, 1},
    {"oyster", 3, 3, 1},
    {"pumpkin", 2, 2, 1},
    {"Duck", 4, 4, 1},
    {"lantern", 2, 2, 1},
    {"bowtie", 1, 1, 1},
    {"redwood form=1", 1, 1, 1},
    {"bluewood form=3", kNever, 3, 1},
    {"paintbox", kNever, 4, 4},
    {"soloredpotion", 4, 4, 4},
    {"solopurplepotion", kNever, 4, 4},
    {"dynamitebox", kNever, 8, 8},
    {"lamp", kNever, 9, 9},
    {"cup", 1, 1, 1},
    {"mine", 2, 2, 1},
    {"Gophers", 4, 4, 4, true},
    {"flowerbed", 4, 4, 1},
    {"flowerpotI", 2, 2, 1},
    {"birdhouse", 5, 5, 1},
    {"ice form=1 l=2", 2, 2, 1, true},
    {"pipe form=3 l=2", kNever, 2, 1, true},
    {"honey", 1, 1, 1},
    {"tiles", kNever, 1, 1},
    {"chain form=2", kNever, 2, 0},
};

/// One piece in the corner of an empty board.
class Lone : public Board {
 public:
  // The kind is looked up first because its layer decides how the base board is laid out.
  explicit Lone(const std::string& key)
      : Lone(key, *FindKind(IdOf(*BlockTypeNamed(key.substr(0, key.find(' ')))))) {}

  /// How often `strike` must be done until it is spent; `kNever` if it never is.
  int StrikesToClear(const std::function<void()>& strike) {
    // Twelve is above the largest number in the table, 9, so a piece still standing after it
    // counts as never cleared.
    for (int strikes = 1; strikes <= 12; ++strikes) {
      strike();
      Step(2);
      // A spent piece may stay a while before it goes, so either sign ends the loop. This also
      // keeps a strike from using the reference once it is null.
      if (!piece || piece->triggered) return strikes;
    }
    return kNever;
  }

  int Counted() const { return kPlenty - Goal(goal_); }

  // Becomes null when the piece is destroyed, so the tests can ask it whether the piece is gone.
  Ref<Block> piece;

 private:
  // A top-layer kind goes into the covers with a G beneath it, any other into the pieces. The base
  // board must be complete before the piece can be fetched from it.
  Lone(const std::string& key, const PieceKind& kind)
      : Board({"...", "...", kind.layer() == LayerType::Top ? "G.." : "k.."},
              {.keys = "k " + key,
               .goals = fmt::format("{}={}", kind.goal_id(), kPlenty),
               .covers = {"...", "...", kind.layer() == LayerType::Top ? "k.." : "..."}}),
        piece(Piece({0, 0}, kind.layer())),
        goal_(TypeOf(kind.goal_id())) {}

  BlockType goal_;
};

TEST(ElementHits, MatchesClearWhatTheyCanHarm) {
  for (const Toughness& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    Lone board(kind.key);
    EXPECT_EQ(board.StrikesToClear([] { MatchBelow({0, 0}, red); }), kind.matches);
    board.Settle();
    // A kind that red cannot finish may still have counted a part, as paintbox does with its red
    // share, so its units are not compared.
    if (kind.matches != kNever) {
      EXPECT_EQ(board.Counted(), kind.units);
    }
  }
}

TEST(ElementHits, BlastsClearEverything) {
  for (const Toughness& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    Lone board(kind.key);
    EXPECT_EQ(board.StrikesToClear([&] { board.piece->Triggered(); }), kind.blasts);
    board.Settle();
    EXPECT_FALSE(board.piece);
    EXPECT_EQ(board.Counted(), kind.units);
    // The icon keeps a number of its own, which must have caught up with the goal once the board
    // rests.
    EXPECT_EQ(TheBoard().collectionNode->cts[0]->targetCount, kPlenty - kind.units) << "the icon is behind";
  }
}

TEST(ElementHits, ADrillClearsMostKindsOutright) {
  for (const Toughness& kind : kKinds) {
    SCOPED_TRACE(kind.key);
    Lone board(kind.key);
    board.piece->TriggerToDestroy();
    board.Settle();
    EXPECT_EQ(board.piece != nullptr, kind.survives_a_drill);
    EXPECT_EQ(board.Counted(), kind.survives_a_drill ? 0 : kind.units);
  }
}

TEST(ElementHits, NumbersBeyondThePicturesAreHarmless) {
  Board board({"wcd.", "...."},
              {.keys = "w wood form=9; c purplewood form=-2; d drillred form=7; h chain form=0;"
                       "k redcurtain w=2 h=1 l=3; g grass form=5",
               .covers = {"....", "h.k."},
               .unders = {"....", ".g.."}});
  Blast(board, {0, 1}, 8);
  // Form 9 outlasts eight blasts, so the number given is its strength even where no picture
  // matches it.
  EXPECT_EQ(board.At({0, 1}), wood);
  EXPECT_EQ(board.Count(drillred), 0) << "standing, it would reach off the board";
  EXPECT_EQ(board.Count(redcurtain), 2) << "one square high, over two";
}

TEST(Catalogue, HoldsEveryKindWithTheFixedOnesInTheirPlaces) {
  const auto catalogue = PieceCatalogue();
  ASSERT_EQ(catalogue.size(), 72u);
  // These three kinds are held to their exact index, so a new kind must not shift them.
  EXPECT_EQ(catalogue[8]->type, rocket);
  EXPECT_EQ(catalogue[30]->type, ice);
  EXPECT_EQ(catalogue[69]->type, nianye);

  Board board({"."});
  for (const PieceKind* kind : catalogue) {
    SCOPED_TRACE(NameOf(kind->type));
    EXPECT_TRUE(kind->goal_icon.empty() || Picture::Exists(kind->goal_icon));
    Block& piece = TheBoard().MakePiece(*kind);
    // Whether a piece falls is told both by its catalogue entry and by its class, and the two must
    // agree.
    EXPECT_EQ(piece.As<GravityBlock>() != nullptr, kind->Falls());
    EXPECT_EQ(piece.As<FixedBlock>() != nullptr, piece.IsObstacle());
    // Removed at once, so the pieces do not pile up on the single board.
    piece.object().DestroyNow();
  }
}

TEST(Cupboard, LosesOnlyItsDoorToOneBlastAndThenAPlateForEachSquare) {
  Board board({"++", "a+"}, {.keys = "a ambry", .goals = "ambry=7"});
  // Four hits within one blast open the door and no more. The step below lets the next hits count
  // as new ones.
  Blast(board, {0, 0}, 4);
  EXPECT_EQ(board.Goal(ambry), 7);
  board.Step();
  const Vec2i line[] = {{0, -1}, {1, -1}};
  TheBoard().TriggerNeighbor(line, IdOf(red));
  // The line runs under both squares of the cupboard's width and takes a plate for each, 7 to 5.
  EXPECT_EQ(board.Goal(ambry), 5);
}

TEST(Rock, AnswersToMatchesOnceABlastHasCrackedIt) {
  Board board({"r"}, {.keys = "r rock", .goals = "rock=2"});
  Blast(board, {0, 0});
  // Red matches alone never clear a rock, as its table row says, so this one counts only because
  // of the blast before it.
  MatchBelow({0, 0}, red);
  EXPECT_EQ(board.Goal(rock), 1);
}

TEST(LuckyBag, LeavesASpecialPieceAndABombMostOften) {
  Board board(Rows(11, "bbbbbbbbb"), {.keys = "b pouch"});
  for (const Cell* square : TheBoard().cellMatrix->cells()) Blast(board, square->coordinate, 3);
  board.Settle();
  // Eleven rows of nine make 99 bags, and each must leave exactly one special piece.
  EXPECT_EQ(board.Count(airplane) + board.Count(rocket) + board.Count(bomb) + board.Count(colorball), 99);
  EXPECT_GT(board.Count(bomb), std::max(board.Count(airplane), board.Count(colorball)));
}

TEST(GoldCoin, CountsWhenItLandsAndJustVanishesWithoutAGoal) {
  {
    // The braces end this board before the next one is made, since TheBoard() names a single
    // board.
    Board board({"c"}, {.keys = "c zero", .goals = "zero=0"});
    MatchBelow({0, 0}, red);
    EXPECT_EQ(board.Goal(zero), 0);
    board.Settle();
    // The goal starts at 0 and may go below it, so -1 shows that the coin was counted on landing
    // and not when matched.
    EXPECT_EQ(board.Goal(zero), -1);
  }
  Board board({"c"}, {.keys = "c zero"});
  MatchBelow({0, 0}, red);
  board.Settle();
  EXPECT_EQ(board.Count(zero), 0);
}

}  // namespace
}  // namespace tilva
