// The bot plays each object fixture to a win. Its moves are the hint's, which the seed decides; each fixture
// has the seed that it is won on, and its goals and moves leave the bot room on that seed.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devtools/drive/legacy_play.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

struct FixtureCase {
  std::string file;
  std::uint64_t seed;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file << " on seed " << c.seed; }

constexpr std::uint64_t kBottlesSeed = 10;
constexpr std::uint64_t kCoinsSeed = 1;

class LegacyObjectFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(LegacyObjectFixtures, TheHintsMovesWinIt) {
  LegacyGame game(LegacyFixture(GetParam().file), {.seed = GetParam().seed});
  const auto answer = game.Ask("autoplay");
  EXPECT_TRUE(answer["won"]) << answer.dump();
  EXPECT_TRUE(game.Ask("state")["legacy"]["won"]) << "the board counts the win too";
}

TEST_P(LegacyObjectFixtures, WhatStaysLeavesNoCellUnderItThatNothingFills) {
  LegacyGame game(LegacyFixture(GetParam().file), {.seed = GetParam().seed});
  EXPECT_THAT(CellsUnderWhatStaysThatNothingFills(game), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyObjectFixtures,
                         testing::Values(FixtureCase{"launchers.txt", 24}, FixtureCase{"ball.txt", 37},
                                         FixtureCase{"collectors.txt", 18},
                                         FixtureCase{"three_stage.txt", 14}, FixtureCase{"basket.txt", 26},
                                         FixtureCase{"cards.txt", 11}, FixtureCase{"dynamite_box.txt", 24},
                                         FixtureCase{"oysters.txt", 12}, FixtureCase{"pans.txt", 4},
                                         FixtureCase{"lamp.txt", 20}, FixtureCase{"slot_boxes.txt", 25},
                                         FixtureCase{"lines.txt", 11}, FixtureCase{"stacks.txt", 2},
                                         FixtureCase{"bottles.txt", kBottlesSeed},
                                         FixtureCase{"gold_coins.txt", kCoinsSeed}),
                         [](const auto& info) {
                           return info.param.file.substr(0, info.param.file.find('.'));
                         });

// Only two bottles stand on the board and none falls in from the top: the other three of the goal are
// pieces that the emptied rack turned into bottles.
TEST(LegacyFixturePlays, TheRackTurnsPiecesIntoTheBottlesThatWinTheLevel) {
  LegacyGame game(LegacyFixture("bottles.txt"), {.seed = kBottlesSeed});
  game.Do("settle");
  ASSERT_EQ(CountKey("NXN"), 2);
  ASSERT_TRUE(game.Ask("autoplay")["won"]);
  EXPECT_EQ(GoalLeft("NNW"), 0);
  EXPECT_EQ(GoalLeft("NXN"), 0);
}

// The coins' goal counts up from 0: each coin's flight is still sent to it, and the refill keeps dropping
// coins in although the goal never reads as still needed.
TEST(LegacyFixturePlays, CoinsFlyToAGoalThatCountsUpFromZero) {
  LegacyGame game(LegacyFixture("gold_coins.txt"), {.seed = kCoinsSeed});
  game.Do("settle");
  ASSERT_EQ(GoalLeft("NGB"), 0);
  ASSERT_EQ(CountKey("NGB"), 3);
  const auto answer = game.Ask("autoplay");
  EXPECT_TRUE(answer["won"]) << "a level of coins is won by playing out its moves";
  EXPECT_GT(GoalLeft("NGB"), 3) << "more coins came than the board began with";
}

TEST(LegacyPackagedFixtures, WhatStaysLeavesNoCellUnderItThatNothingFills) {
  /// The level whose weights cannot fill its board, which is refused on purpose.
  constexpr int kUnfillable = 15;
  const std::vector<int> fixtures = LegacyFixtureNumbers();
  ASSERT_THAT(fixtures, testing::IsSupersetOf({9, 12, 16}));
  for (const int fixture : fixtures) {
    if (fixture == kUnfillable) continue;
    LegacyGame game(fixture, {.seed = 1});
    EXPECT_THAT(CellsUnderWhatStaysThatNothingFills(game), testing::IsEmpty()) << "level " << fixture;
  }
}

}  // namespace
}  // namespace tilva::legacy
