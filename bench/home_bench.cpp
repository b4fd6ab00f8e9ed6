#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/scene_drawer.h"
#include "home/tank/fish_kinds.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

/// A frame of a fully decorated tank, up to its draw list; 60 frames a second leave 16,667 microseconds.
void TankFrame(benchmark::State& state) {
  TestGame game({.start = {.first_scene = "fishmap"}, .drawing = true});
  std::string fish = "0";
  for (int count = 1; count < state.range(0); ++count)
    fish += "," + std::to_string(count % std::size(kFishKinds));
  game.store().SetString("tilvaSaveFish", fish);
  game.store().SetInt("tilvaPassLevel", 2);
  game.store().SetInt("tilvaquenbrol_Main_Guide_1", 1);
  for (int item = 0; item < 8; ++item) game.store().SetInt("tilvaMAPLocal0_" + std::to_string(item), 1);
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
