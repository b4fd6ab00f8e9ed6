#include <fmt/format.h>
#include <malloc.h>

#include "devtools/drive/headless_game.h"
#include "devtools/endurance/player.h"
#include "devtools/endurance/trials.h"
#include "engine/core/errors.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

/// By then the game has made what it keeps.
constexpr int kWarmLevel = 20;
/// Room for the clips and panels that later levels are the first to need.
constexpr double kMostGrowthMegabytes = 4;
constexpr int kMostTries = 100;

double MegabytesInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Tells how many tries it took.
int Pass(Player& player, int level) {
  int tries = 0;
  for (; UserData::DB_PassLevel.Get() <= level; ++tries) {
    if (tries == kMostTries) Fail("the bot cannot win");
    player.TryNextLevel();
  }
  return tries;
}

}  // namespace

bool RunJourney(int last_level, const StartOptions& start) {
  HeadlessGame game({.start = start});
  Player player(game);
  double warm = 0, growth = 0;
  try {
    // The first level starts by itself.
    player.GoHome();
    for (int level = 1, tries = 1; level <= last_level; ++level) {
      tries += Pass(player, level);
      const double used = MegabytesInUse();
      if (level <= kWarmLevel) warm = used;
      growth = std::max(growth, used - warm);
      if (level % 10 == 0)
        fmt::print("level {} passed after {} games, {:.2f} MB in use\n", level, tries, used);
    }
  } catch (const GameError& error) {
    fmt::print("{} ({})\n", error.what(), DescribeScreen());
    return false;
  }
  fmt::print("{} levels; memory grew by {:.2f} MB after the first {}\n", last_level, growth, kWarmLevel);
  return growth <= kMostGrowthMegabytes;
}

}  // namespace tilva
