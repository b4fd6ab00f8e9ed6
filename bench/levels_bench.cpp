#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/scene_drawer.h"
#include "engine/draw/screen.h"
#include "foundation/player/user_data.h"
#include "foundation/scenes/transition.h"
#include "level/load_level.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

/// How many times over the pictures of `list` paint the screen, which is what a frame costs without a
/// graphics card. Plain colour is left out: it is the shade of a tutorial, which soon goes.
float Overdraw(const DrawList& list) {
  float area = 0;
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture == nullptr) continue;
    for (int first = batch.first_index; first < batch.first_index + batch.index_count; first += 3) {
      const auto corner = [&](int index) { return list.vertices[list.indices[first + index]].position; };
      const Vec2 along = corner(1) - corner(0);
      const Vec2 across = corner(2) - corner(0);
      area += std::abs(along.x * across.y - along.y * across.x) / 2;
    }
  }
  return area / (ScreenSize().x * ScreenSize().y);
}

/// Loads the whole scene of each level in turn, and names the one that paints most once its board is in
/// place.
void LoadEveryLevel(benchmark::State& state) {
  TestGame game({.start = {.first_scene = ""}, .drawing = true});
  game.Boot();
  SceneDrawer drawer;
  int level = 0;
  auto& most = state.counters["overdraw"];
  for (auto _ : state) {
    UserData::DB_SelectLevel.Set(++level);
    Transition::currentSceneType = SceneType::tilvamatch3;
    LoadScene(SceneName(SceneType::tilvamatch3));
    game.Step();

    state.PauseTiming();
    game.Run(3);
    if (const float overdraw = Overdraw(drawer.Draw(WorldRoot())); overdraw > most) {
      most = overdraw;
      state.SetLabel(fmt::format("busiest: level {}", level));
    }
    state.ResumeTiming();
  }
}
BENCHMARK(LoadEveryLevel)->Iterations(kLastLevelFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
