#include <gmock/gmock.h>

#include <cstdlib>

#include "devtools/drive/legacy_play.h"
#include "tests/support/legacy_game.h"

// Plays every packaged old-format level again and again as `autoplay` does, and looks at the board each time
// it has settled. TILVA_LEGACY_SOAK_SEEDS sets how many games each level gets.

namespace tilva::legacy {
namespace {

/// The level whose weights cannot fill its board, which is refused on purpose.
constexpr int kUnfillable = 15;
#ifdef __SANITIZE_ADDRESS__
// A share of them, where every step costs many times as much: the endurance program plays the rest.
constexpr int kDefaultSeeds = 12;
#else
constexpr int kDefaultSeeds = 120;
#endif

int Seeds() {
  const char* seeds = std::getenv("TILVA_LEGACY_SOAK_SEEDS");
  return seeds ? std::atoi(seeds) : kDefaultSeeds;
}

/// One test a level, so that they run side by side.
class LegacySoak : public testing::TestWithParam<int> {};

TEST(LegacySoakLevels, TheFixturesAreThere) {
  EXPECT_THAT(LegacyFixtureNumbers(), testing::IsSupersetOf({1, 2, 14, kUnfillable}));
}

TEST_P(LegacySoak, EveryFixturePlaysToItsEndOnEverySeed) {
  const int fixture = GetParam();
  for (int seed = 1; seed <= Seeds(); ++seed) {
    HeadlessOptions options;
    options.seed = static_cast<std::uint64_t>(seed);
    LegacyGame game(fixture, options);
    const std::string game_name = fmt::format("level {}, seed {}", fixture, seed);
    const bool lines = !LegacyBoardHasLocks();
    int settles = 0;
    try {
      const LegacyPlay play = PlayLegacyLevel(game, [&] {
        for (const std::string& fault : LegacyBoardFaults(lines))
          ADD_FAILURE() << game_name << ", settle " << settles << ": " << fault;
        ++settles;
      });
      EXPECT_NE(play.stopped, "no move") << game_name;
    } catch (const std::exception& error) {
      ADD_FAILURE() << game_name << ": " << error.what();
    }
  }
}

std::vector<int> PlayableFixtures() {
  std::vector<int> fixtures = LegacyFixtureNumbers();
  std::erase(fixtures, kUnfillable);
  return fixtures;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacySoak, testing::ValuesIn(PlayableFixtures()),
                         [](const testing::TestParamInfo<int>& level) {
                           return fmt::format("lv{}", level.param);
                         });

}  // namespace
}  // namespace tilva::legacy
