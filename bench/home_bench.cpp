#include <benchmark/benchmark.h>

#include "bench/full_tank.h"
#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/scene_drawer.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

/// A frame of a fully decorated tank, up to its draw list; 60 frames a second leave 16,667 microseconds.
void TankFrame(benchmark::State& state) {
  TestGame game({.start = {.first_scene = "fishmap"}, .drawing = true});
  FurnishTank(game.store(), state.range(0));
  game.Run(2);

  SceneDrawer drawer;
  for (auto _ : state) {
    game.Step();
    benchmark::DoNotOptimize(drawer.Draw(WorldRoot()));
  }
  game.Shot();
  state.counters["draw_calls"] = game.DrawCalls();
}
BENCHMARK(TankFrame)->ArgName("fish")->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilva
