/*
 * Checks where propellers go and what they do on arrival, and how buildings take part in that. The
 * first tests call the choosing functions directly on small boards and gather the answers of many
 * draws. The later ones launch real effects, run the board to moments just before and just after
 * an expected event, and compare pieces, hits or building damage. All of them reach the board
 * through the global `TheBoard()`, so a board object must be alive while anything is chosen or
 * launched.
 */
#include <gmock/gmock.h>

#include <set>

#include "board/goals/collection_node.h"
#include "board/seams.h"
#include "board_elements/buildings/base_build.h"
#include "effects/propellers/area_choice.h"
#include "effects/propellers/target_choice.h"
#include "tests/effects/probe_board.h"

namespace tilva {
namespace {

const CellMatrix& Grid() { return *TheBoard().cellMatrix; }

/// Every square that `choose` comes up with, as "x,y" in order; "none" when it finds nothing.
template <class Choose>
std::string Choices(Choose choose) {
  std::set<std::string> chosen;
  // A choice may differ from draw to draw, so it is repeated and the set keeps each answer once,
  // sorted as text. With two equally likely squares, sixty draws practically never miss one.
  for (int draw = 0; draw < 60; ++draw) {
    const auto* target = choose(Grid());
    chosen.insert(target ? fmt::format("{},{}", target->coordinate.x, target->coordinate.y) : "none");
  }
  return fmt::format("{}", fmt::join(chosen, " "));
}

struct Choice {
  std::string_view name;
  Rows board;
  BoardOptions options;
  // Written as `Choices` prints it, with y=0 for the last row of `board`.
  std::string_view chosen;
};

// clang-format off
const Choice kPieceChoices[] = {
    {"the first of equal goals", {"RBRB"}, {.goals = "blue=5 red=5"}, "1,0 3,0"},
    {"nothing wanted is there", {"RGRG"}, {.goals = "blue=5"}, "none"},
    {"not through a cover", {"RGRG"}, {.keys = "h honey", .goals = "red=5", .covers = {"h..."}}, "2,0"},
    {"an under-layer", {"RGRG"}, {.keys = "g grass form=1", .goals = "grass=1", .unders = {".g.."}}, "1,0"},
    {"coloured crates count as one kind", {"aRbG"}, {.keys = "a redwood form=1; b bluewood form=1", .goals = "redwood=1 bluewood=1"}, "0,0 2,0"},
    {"any crate", {"aRb"}, {.keys = "a wood form=3; b wood form=1", .goals = "wood=2"}, "0,0 2,0"},
    {"the smallest layer of cups, before other goals", {"aaRb"}, {.keys = "a cup l=1; b cup l=2", .goals = "red=5 cup=3"}, "3,0"},
    {"a chain, when no goal is within reach", {"RGRG"}, {.keys = "c chain form=1", .goals = "blue=5", .covers = {"..c."}}, "2,0"},
    {"the colour of a drill, but never the drill", {"d+RGR"}, {.keys = "d drillgreen form=1 l=5", .goals = "blue=5"}, "3,0"},
    {"the colour of a curtain", {"YRGR", "GYRY"}, {.keys = "c redcurtain w=2 h=2 l=5", .goals = "blue=5", .covers = {"..c+", "..++"}}, "1,1"},
    {"under the bird that is nearest to being free",
     {"bG",
      "Rb",
      "GY",
      "B#"}, {.keys = "b bird", .goals = "bird=2"}, "1,1"},
};

// A row's answer is any of its squares that is not a hole, hence several squares for one best row.
// In the first case the upper row has two under-layers, but covers hide both, so the lower row
// wins with one. In the bird case the red piece under the bird makes row 1 count, while the wood
// below it adds nothing to row 0.
const Choice kRowChoices[] = {
    {"under-layers count, but not under a cover",
     {"RG",
      "GR"}, {.keys = "g grass form=1; h honey", .goals = "grass=3", .covers = {"hh", ".."}, .unders = {"gg", "g."}}, "0,0 1,0"},
    {"never a hole", {"R#R"}, {.goals = "red=5"}, "0,0 2,0"},
    {"the colours under a bird",
     {"GY",
      "bG",
      "RY",
      "wG"}, {.keys = "b bird; w wood form=1", .goals = "bird=1"}, "0,1 1,1"},
    {"nothing scores", {"RG"}, {.goals = "blue=5"}, "none"},
};
// clang-format on

TEST(PropellerChoice, GoesForWhatTheLevelNeeds) {
  for (const Choice& test : kPieceChoices) {
    // Looks unused, but it is the board that `TheBoard()` gives to `Choices`.
    const Board board(test.board, test.options);
    EXPECT_EQ(Choices(ChoosePiece), test.chosen) << test.name;
  }
  for (const Choice& test : kRowChoices) {
    const Board board(test.board, test.options);
    EXPECT_EQ(Choices(BestRowTarget), test.chosen) << test.name;
  }
}

TEST(PropellerChoice, FinishesTheWeakestRocksFirst) {
  const Board board({"rrr"}, {.keys = "r rock", .goals = "rock=3"});
  // One hit each leaves the second and third rock weaker than the first, so the first must not be
  // drawn at all.
  board.Piece({1, 0}).Triggered();
  board.Piece({2, 0}).Triggered();
  EXPECT_EQ(Choices(ChoosePiece), "1,0 2,0");
}

TEST(PropellerChoice, AMetGoalStillAttractsCarriersButNoPropeller) {
  const Board board({"RG"}, {.goals = "red=1 blue=5"});
  // Meets the red goal while a red piece is still on the board. Blue is wanted but absent, so a
  // single propeller finds nothing, whereas the column choice still counts the red one.
  TheBoard().collectionNode->TakeAndShow(IdOf(BlockType::red));
  EXPECT_EQ(Choices(ChoosePiece), "none");
  EXPECT_EQ(Choices(BestColumnTarget), "0,0");
}

TEST(PropellerChoice, FallsBackOnAnySquareButADispenser) {
  const Board board({"Rm#.hw"}, {.keys = "m mail; h hat; w wood form=1"});
  // The mail at 1,0, the hole at 2,0 and the hat at 4,0 drop out; the other squares stay eligible
  // although the level has no goal.
  EXPECT_EQ(Choices(ChooseAnyCell), "0,0 3,0 5,0");
}

void Launch(int propellers) {
  for (int launched = 0; launched < propellers; ++launched) TheBoard().effects->Propeller({}, {0, 0});
}

TEST(Propellers, NeverShareALastHitPoint) {
  // Four propellers for four red pieces: if two shared a target, one red piece would be left in
  // the final picture. Several seeds vary which propeller draws which piece.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Board board({"RGRGRGR"}, {.goals = "red=9", .seed = seed});
    Launch(4);
    // The flights end between 1.4 and 1.6 seconds, so all four pieces must still stand here.
    board.Run(1.4f);
    EXPECT_EQ(board.Count(BlockType::red), 4);
    board.Run(.2f);
    EXPECT_EQ(board.Picture(), Rows{".G.G.G."});
  }
}

TEST(Propellers, TakeAFreshSecondWhenTheirTargetGoes) {
  Board board({"RGB"}, {.goals = "red=9 blue=9"});
  Launch(1);
  board.Run(1.3f);
  // Removes the target, the red piece of the first goal, shortly before the propeller lands. A new
  // second from 1.3 ends at 2.3, between the two pictures taken at 2.2 and 2.4: blue is there in
  // the first and gone in the second.
  board.Piece({0, 0}).Triggered();
  board.Run(.9f);
  EXPECT_EQ(board.Picture(), Rows{".GB"});
  board.Run(.2f);
  EXPECT_EQ(board.Picture(), Rows{".G."});
}

TEST(Propellers, WithoutATargetHitAnySquareAndHoldIt) {
  ProbeBoard board({"."});
  Launch(1);
  ASSERT_TRUE(board.RunUntil([] { return TheBoard().performSkillNumber == 0; }));
  EXPECT_EQ(board.Hits(), Rows{"1"});
  // The square must still be held at the moment the effect stops counting as running, so this is
  // checked before the board settles.
  EXPECT_TRUE(board.cell({0, 0}).IsOccupied());
  board.Settle();
}

constexpr char kTowerAndFort[] = "building id=0 x=0 y=0; building id=2 x=2 y=0";

// Hit points lost so far, in the order of `builds`; a test that sets `hp` itself reads that field
// instead.
std::vector<int> Damage() {
  std::vector<int> damage;
  for (const BaseBuild* building : TheBoard().builds) damage.push_back(building->sethp - building->hp);
  return damage;
}

TEST(Buildings, StopAStandingRocketWhichThenReleasesWhatItHeld) {
  // From the bottom of the tall board it arrives after its hold has ended.
  for (const int height : {2, 11}) {
    // The last row is the bottom one, so the rocket starts at 0,0 and flies up the left column,
    // over two rows or eleven.
    Rows rows(height, ".....");
    rows.back() = "|....";
    ProbeBoard board(rows, {.keys = kTowerAndFort});
    board.Tap({0, 0});
    EXPECT_THAT(Damage(), testing::ElementsAre(5, 0));
    EXPECT_EQ(board.Heard("piggy_break3"), 1);
  }
}

TEST(Buildings, AreEachHitOnceByALyingRocket) {
  ProbeBoard board({"....."}, {.keys = kTowerAndFort});
  // Starts at the first building with a square outside the grid, so the flight can damage
  // buildings while no probe on the board is hit.
  TheBoard().effects->Rocket(TheBoard().builds[0]->object().WorldPosition(), {-5, -5},
                             RocketDirection::right);
  board.Settle();
  EXPECT_THAT(Damage(), testing::ElementsAre(5, 5));
  EXPECT_EQ(board.Hits(), Rows{"....."});
}

TEST(Buildings, DrawPropellersOnlyUntilEnoughAreUnderWay) {
  ProbeBoard board({"!"}, {.keys = "building id=0 x=0 y=0", .goals = "owl=9"});
  // A propeller takes 5 points, so two are enough for 10. The third must go to the goal piece,
  // which shows as the single hit.
  TheBoard().builds[0]->hp = 10;
  Launch(3);
  board.Settle();
  EXPECT_EQ(TheBoard().builds[0]->hp, 0);
  EXPECT_EQ(board.Hits(), Rows{"1"});
}

TEST(Buildings, APropellerWhoseBuildingFallsHitsAnotherOnTime) {
  ProbeBoard board({"....."}, {.keys = kTowerAndFort});
  Launch(1);
  board.Run(1);
  // An empty list means that the propeller has not locked on to building 0, so the bool doubles as
  // the index of the building it did choose; `1 - first` is the other one.
  const int first = TheBoard().builds[0]->propellerLocking.empty();
  TheBoard().builds[first]->Hit(1000);
  board.Run(.6f);
  EXPECT_EQ(Damage()[1 - first], 5);
}

TEST(Buildings, TheStrongestTakesACarriedBombWhichClearsNothing) {
  ProbeBoard board({".....", "x*..."}, {.keys = kTowerAndFort});
  BaseBuild& fort = *TheBoard().builds[1];
  // Makes this building the strongest. The carried bomb takes 45 points from it, and the two
  // probes that are hit are just the neighbours of 1,0, where the propeller took off.
  fort.hp = 100;
  board.Swap({0, 0}, {1, 0});
  EXPECT_EQ(fort.hp, 55);
  EXPECT_EQ(board.Hits(), (Rows{".1...", "..1.."}));
}

}  // namespace
}  // namespace tilva
