// The bot plays each object fixture to a win. Its moves are the hint's, which the seed decides; each fixture
// has the seed that it is won on, and its goals and moves leave the bot room on that seed.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devtools/drive/legacy_play.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

struct FixtureCase {
  std::string file;
  std::uint64_t seed;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file << " on seed " << c.seed; }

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
                                         FixtureCase{"lines.txt", 11}, FixtureCase{"stacks.txt", 2}),
                         [](const auto& info) {
                           return info.param.file.substr(0, info.param.file.find('.'));
                         });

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
