// The bot plays each object fixture to a win. Its moves are the hint's, which a seed decides; a fixture is
// won when one of the first twenty seeds wins it, so that a change in how the engine draws its numbers does
// not call for new seeds.

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr std::uint64_t kSeeds = 20;

class LegacyObjectFixtures : public testing::TestWithParam<std::string> {};

TEST_P(LegacyObjectFixtures, TheHintsMovesWinIt) {
  std::vector<std::string> tries;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    LegacyGame game(LegacyFixture(GetParam()), {.seed = seed});
    const auto answer = game.Ask("autoplay");
    if (answer["won"]) return;
    tries.push_back(answer.dump());
  }
  ADD_FAILURE() << "no seed wins it: " << testing::PrintToString(tries);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegacyObjectFixtures,
                         testing::Values("launchers.txt", "ball.txt", "collectors.txt", "basket.txt",
                                         "cards.txt", "dynamite_box.txt", "oysters.txt", "pans.txt",
                                         "lamp.txt", "slot_boxes.txt"),
                         [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
}  // namespace tilva::legacy
