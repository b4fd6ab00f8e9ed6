#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <chrono>

#include "bench/allocation_count.h"
#include "devtools/bot/bot.h"
#include "engine/core/scene.h"
#include "engine/draw/scene_drawer.h"
#include "engine/time/game_time.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

/// The level that paints most, as `LoadEveryLevel` finds.
constexpr int kBusiestLevel = 150;

/// A frame of the busiest level while the bot plays it, up to the draw list. It is the mean over the whole
/// level, as the board grows busier on the way; the bot's thinking between frames is left out.
void BusyLevelFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  std::int64_t frames = 0;
  std::int64_t allocations = 0;
  for (auto _ : state) {
    TestGame game({.drawing = true});
    game.Do(fmt::format("level {}", kBusiestLevel));
    SceneDrawer drawer;
    Clock::duration spent{};
    std::int64_t level_frames = 0;
    const Outcome outcome = Bot([&] {
                              const std::int64_t allocated = AllocationCount();
                              const Clock::time_point start = Clock::now();
                              game.Step();
                              benchmark::DoNotOptimize(drawer.Draw(WorldRoot()));
                              spent += Clock::now() - start;
                              allocations += AllocationCount() - allocated;
                              ++level_frames;
                            }).PlayLevel();
    if (!outcome.stuck.empty()) state.SkipWithError(outcome.stuck.c_str());
    state.SetIterationTime(std::chrono::duration<double>(spent).count() / static_cast<double>(level_frames));
    frames += level_frames;
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["allocations_a_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BusyLevelFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

/// The busiest level, played whole by the bot as a game without a window plays it, from its loading to its
/// end, with all that runs but the drawing: how many seconds of the game go by in a second. Also apart, the
/// frames alone, and the frames of a game that runs nothing that is only seen.
void LiveLevel(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Clock::duration whole{};
  Clock::duration frames{};
  double game_seconds = 0;
  for (auto _ : state) {
    const Clock::time_point begun = Clock::now();
    TestGame game({.drawing = state.range(0) != 0});
    game.Do(fmt::format("level {}", kBusiestLevel));
    const double started_at = GameTime();
    const Outcome outcome = Bot([&] {
                              const Clock::time_point start = Clock::now();
                              game.Step();
                              frames += Clock::now() - start;
                            }).PlayLevel();
    if (!outcome.stuck.empty()) state.SkipWithError(outcome.stuck.c_str());
    game_seconds += GameTime() - started_at;
    whole += Clock::now() - begun;
  }
  state.counters["times_real_time"] = game_seconds / std::chrono::duration<double>(whole).count();
  state.counters["frames_alone"] = game_seconds / std::chrono::duration<double>(frames).count();
}
BENCHMARK(LiveLevel)->ArgName("drawing")->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
