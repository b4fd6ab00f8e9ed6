#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/time/game_time.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Clock = std::chrono::steady_clock;

/// Times the blast from `start` until the board takes input again, with no drawing. It reports how many
/// seconds of the game pass in one of the machine's: the older board must keep 1,000 or more.
template <class Start>
void TimeBlast(benchmark::State& state, const nlohmann::ordered_json& level, Start start) {
  double game_seconds = 0;
  double wall_seconds = 0;
  for (auto _ : state) {
    LegacyGame game(level);
    game.Do("settle");
    const double game_start = GameTime();
    const Clock::time_point wall_start = Clock::now();
    start(game);
    game.Do("settle");
    const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
    state.SetIterationTime(wall);
    game_seconds += GameTime() - game_start;
    wall_seconds += wall;
  }
  state.counters["game_seconds"] = game_seconds / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = game_seconds / wall_seconds;
}

/// Two colour bombs swapped on a 9 x 9 board: the rings clear it all, and it refills.
void LegacyDoubleColourBomb(benchmark::State& state) {
  TimeBlast(state, LegacyFixture("combination_2.txt"), [](LegacyGame& game) { game.Do("swap 4 4 4 5"); });
}
BENCHMARK(LegacyDoubleColourBomb)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Six joined plane specials on a 9 x 9 board, tapped: six planes, their neighbour blasts and their strikes.
void LegacySixPlaneChain(benchmark::State& state) {
  std::vector<std::string> rows;
  for (int row = 0; row < 9; ++row) rows.push_back(std::string("ABCDEABCDEABCDE").substr((2 * row) % 5, 9));
  auto level = LevelOf(rows);
  // An L of six, on rows written from the top.
  for (const auto& [row, col] : {std::pair{6, 2}, {5, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}) {
    level["board"]["obj"][8 - row][col] = std::string(1, rows[8 - row][col]) + "#@#4#@";
  }
  TimeBlast(state, level,
            [](LegacyGame& game) { legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(6, 2)); });
}
BENCHMARK(LegacySixPlaneChain)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva::legacy
