#include <gmock/gmock.h>

#include <fmt/format.h>

#include "tests/support/board.h"

namespace tilva {
namespace {

/// The next pieces that the generator of a one-square board makes, by their signs.
std::string NextDrops(Board& board, int count) {
  std::string drops;
  for (int i = 0; i < count; ++i) {
    board.Piece({0, 0}).object().DestroyNow();
    board.cell({0, 0}).RemoveBlock();
    drops += board.Picture()[0][0];
  }
  return drops;
}

TEST(Refill, TakesTheFixedKindThenTheListThenTheWeights) {
  struct Case {
    std::string square;
    std::string goals;
    std::string drops;
  };
  // Shells show as "s"; one is on the board already.
  const Case cases[] = {
      {"", "", "YYYYYY"},
      {"fixed=bomb", "", "******"},
      {"fixed=bomb limit=2 list=red once", "", "**RYYY"},
      {"list=red,rocket,rocket forms=0,1,0 once", "", "R|-YYY"},
      {"list=red,rocket loop", "", "R-R-R-"},
      {"list=blue", "", "BBBBBB"},
      {"list=wood,99,red once", "", "YYRYYY"},
      {"list=red,shell loop", "shell=2", "RsRYRR"},
      {"list=shell", "shell=0", "YYYYYY"},
      {"fixed=shell", "shell=2", "ssssss"},
  };
  for (const Case& refill : cases) {
    SCOPED_TRACE(refill.square);
    Board board({"e"}, {.keys = "e shell; weights yellow=1; V square generator " + refill.square,
                        .goals = refill.goals,
                        .cells = {"V"}});
    EXPECT_EQ(NextDrops(board, 6), refill.drops);
  }
}

TEST(Refill, StopsAGoalsKindWhenItDropsTheLastThatTheGoalNeedsEvenIfNoOtherHasAWeight) {
  // One shell is on the board. A goal that it meets already leaves the shell's weight as the level gives it.
  for (const auto& [wanted, dropped] :
       {std::pair(4, 3), std::pair(2, 1), std::pair(1, 30), std::pair(0, 30)}) {
    Board board({"e"},
                {.keys = "e shell; weights egg=1", .goals = fmt::format("shell={}", wanted), .refill = true});
    EXPECT_EQ(std::ranges::count(NextDrops(board, 30), 's'), dropped) << wanted;
  }
}

TEST(Refill, ForcesARunOfThreeAfterSoManyChangesOfColour) {
  const auto runs_in = [](const std::string& difficulty) {
    Board board(
        {"R"}, {.keys = "weights red=1 green=1 blue=1 yellow=1 purple=1; set " + difficulty, .refill = true});
    const std::string drops = NextDrops(board, 600);
    int runs = 0;
    for (size_t i = 2; i < drops.size(); ++i) {
      if (drops[i] == drops[i - 1] && drops[i] == drops[i - 2]) ++runs, i += 2;
    }
    return runs;
  };
  // By chance about one piece in thirty starts a run; with k = 2 one starts after every second or third
  // piece.
  EXPECT_LT(runs_in("k=2 skillProbability=0"), 40);
  EXPECT_GT(runs_in("k=2 skillProbability=100"), 100);
}

TEST(Refill, AfterTheWinDropsAnyColourButOneThatWouldMatchWhereItLands) {
  std::set<BlockType> landed;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    Board board({"##Y##", "RRYGG"}, {.keys = "weights red=1", .refill = true, .seed = seed});
    board.developer().completed = true;
    board.Piece({2, 0}).Destroy();
    board.Piece({2, 1}).Destroy();
    board.Settle();
    landed.insert(*board.At({2, 0}));
  }
  EXPECT_THAT(landed, testing::ElementsAre(BlockType::blue, BlockType::yellow, BlockType::purple));
}

}  // namespace
}  // namespace tilva
