#include <benchmark/benchmark.h>

#include "bench/full_tank.h"
#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/scene_drawer.h"
#include "home/level_map/main_page_animation_show.h"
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

/// A frame of the level map's eased scroll, from the first level to near the top, which it starts again
/// whenever it has arrived.
void LevelMapFrame(benchmark::State& state) {
  TestGame game({.start = {.first_scene = "Scroll", .home = HomeKind::map}, .drawing = true});
  game.store().SetInt("tilvaPassLevel", 19995);
  game.store().SetInt("tilvaUI_Map_MoveLevel", 1);
  game.Step();

  SceneDrawer drawer;
  for (auto _ : state) {
    MainPageAnimationShow& page = *MainPageAnimationShow::mainPage;
    if (!page.moveSlider) {
      state.PauseTiming();
      game.store().SetInt("tilvaUI_Map_MoveLevel", 1);
      page.Positioning();
      page.MoveToLevel();
      state.ResumeTiming();
    }
    game.Step();
    benchmark::DoNotOptimize(drawer.Draw(WorldRoot()));
  }
  game.Shot();
  state.counters["draw_calls"] = game.DrawCalls();
}
BENCHMARK(LevelMapFrame)->Unit(benchmark::kMicrosecond);

/// A frame of the level map at rest.
void LevelMapAtRest(benchmark::State& state) {
  TestGame game({.start = {.first_scene = "Scroll", .home = HomeKind::map}, .drawing = true});
  game.store().SetInt("tilvaPassLevel", 19995);
  game.store().SetInt("tilvaUI_Map_MoveLevel", 19995);
  game.Run(2);
  SceneDrawer drawer;
  for (auto _ : state) {
    game.Step();
    benchmark::DoNotOptimize(drawer.Draw(WorldRoot()));
  }
}
BENCHMARK(LevelMapAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilva
