// The bot plays each object fixture to a win on a seed of its own.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/test_game.h"

namespace tilva {
namespace {

struct FixtureCase {
  std::string file;
  std::uint64_t seed;
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file << " on seed " << c.seed; }

class LegacyObjectFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(LegacyObjectFixtures, TheHintsMovesWinIt) {
  const FixtureCase& c = GetParam();
  TestGame game({.seed = c.seed});
  game.Do(fmt::format("legacy {}/{}", TILVA_LEGACY_FIXTURES, c.file));
  const auto answer = game.Ask("autoplay");
  EXPECT_TRUE(answer["won"]) << answer.dump();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyObjectFixtures,
                         testing::Values(FixtureCase{"launchers.txt", 5}, FixtureCase{"ball.txt", 1},
                                         FixtureCase{"collectors.txt", 1}, FixtureCase{"three_stage.txt", 3},
                                         FixtureCase{"basket.txt", 1}, FixtureCase{"cards.txt", 3},
                                         FixtureCase{"dynamite_box.txt", 3}, FixtureCase{"oysters.txt", 4},
                                         FixtureCase{"pans.txt", 2}, FixtureCase{"lamp.txt", 3}),
                         [](const auto& info) {
                           std::string name = info.param.file.substr(0, info.param.file.find('.'));
                           return name;
                         });

}  // namespace
}  // namespace tilva
