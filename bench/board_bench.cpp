#include <benchmark/benchmark.h>

#include "board/records/level_file.h"
#include "devtools/bot/bot.h"
#include "engine/time/game_time.h"
#include "level/board_assembly.h"
#include "level/loader_steps.h"
#include "tests/support/board.h"

namespace tilva {
namespace {

LevelData LargestLevel() {
  return LevelOf(Rows(kMaxRows, std::string(kMaxColumns, '?')),
                 {.keys = "weights red=1 green=1 blue=1 yellow=1 purple=1; set k=8 skillProbability=60",
                  .goals = "red=90 blue=90",
                  .moves = 30,
                  .refill = true});
}

void BoardFrameAtRest(benchmark::State& state) {
  Board board(LargestLevel());
  board.Settle();
  for (auto _ : state) board.Step();
}
BENCHMARK(BoardFrameAtRest)->Unit(benchmark::kMicrosecond);

/// The aim is 1,000 game seconds a second.
void BotPlaysALevel(benchmark::State& state) {
  const LevelData level = LargestLevel();
  std::uint64_t seed = 0;
  double game_seconds = 0;
  for (auto _ : state) {
    Board board(level, {.hint = true, .arbiter = true, .seed = ++seed});
    const Outcome outcome = Bot([&] { board.Step(); }).PlayLevel();
    if (!outcome.stuck.empty()) state.SkipWithError(outcome.stuck.c_str());
    game_seconds += GameTime();
  }
  state.counters["game_seconds"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BotPlaysALevel)->Unit(benchmark::kMillisecond);

/// From the file's bytes to a board, in a new game whose pictures and clips are not read yet. The aim is 50
/// ms.
void LoadALevel(benchmark::State& state) {
  const std::string bytes = EncodeLevel(LargestLevel());
  for (auto _ : state) {
    TestEngine game;
    BuildBoard(AssembleBoard(SceneRoot()), DecodeLevel(bytes));
    game.Step();
  }
}
BENCHMARK(LoadALevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
