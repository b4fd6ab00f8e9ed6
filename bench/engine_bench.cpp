/*
 * Times an engine step on a made-up scene, once alone and once with its draw list. Both benchmarks
 * hand their frame to a shared template, which builds the scene and counts the calls of `new`
 * around each frame.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

constexpr int kUpdatingObjects = 300;

class Drifter final : public Component {
  void OnUpdate() override {
    // The position changes with each update, yet the scene hardly moves: a delta of 1 adds a
    // millionth.
    object().SetWorldPosition(object().WorldPosition() + Vec2{0, DeltaTime() * 1e-6f});
  }
};

/// Times `frame` on a scene of 600 objects: 300 that move themselves, each with a sprite under it.
template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
  TestEngine game;
  for (int made = 0; made < kUpdatingObjects; ++made) {
    AddSprite(SceneRoot().AddChild("drifter").Add<Drifter>().object(), "sprite", "pieces/red_piece");
  }
  // What the first two frames allocate stays out of the count.
  for (int warm_up = 0; warm_up < 2; ++warm_up) frame(game);
  std::int64_t allocations = 0;
  for (auto _ : state) {
    const std::int64_t before = AllocationCount();
    frame(game);
    allocations += AllocationCount() - before;
  }
  // A total, not a mean: 2 allocations in each of 1,000 iterations show as 2,000.
  state.counters["allocations"] = static_cast<double>(allocations);
}

void EngineFrame(benchmark::State& state) {
  Measure(state, [](TestEngine& game) { game.Step(); });
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

void EngineFrameWithDrawList(benchmark::State& state) {
  Measure(state, [](TestEngine& game) {
    game.Step();
    benchmark::DoNotOptimize(game.engine().Draw());
  });
}
BENCHMARK(EngineFrameWithDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilva
