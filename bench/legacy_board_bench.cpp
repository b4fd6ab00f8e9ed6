#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/object.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kColumns = 12;
constexpr int kRows = 11;
constexpr int kCascadeRows = 3;
constexpr int kCascadeColumns = 10;

std::vector<std::string> RandomBoard() { return std::vector<std::string>(kRows, std::string(kColumns, '@')); }

/// Hands every piece of the board back to the pool.
void EmptyBoard() {
  for (const Ref<Obj>& piece : legacy::TheLevel().objGeneration->objArray) {
    if (piece) legacy::TheLevel().removeManager->KillObj(*piece);
  }
}

/// The level-start fill of the widest and tallest board the older engine plays, without ready lines.
void LegacyBoardFill(benchmark::State& state) {
  LegacyGame game(LevelOf(RandomBoard()));
  game.Do("settle");
  for (auto _ : state) {
    state.PauseTiming();
    EmptyBoard();
    state.ResumeTiming();
    benchmark::DoNotOptimize(legacy::TheLevel().objGeneration->ObjInit());
  }
}
BENCHMARK(LegacyBoardFill)->Unit(benchmark::kMicrosecond);

/// The removal sweep of a 30-piece cascade and the two drop passes that it asks for, with their refill.
void LegacyCascadeSweep(benchmark::State& state) {
  LegacyGame game(LevelOf(RandomBoard()));
  for (auto _ : state) {
    game.Do("settle");
    for (int row = 0; row < kCascadeRows; ++row) {
      for (int col = 0; col < kCascadeColumns; ++col)
        legacy::TheLevel().objGeneration->At(row, col)->data.objState = ObjState::ReMoveIng;
    }
    const Clock::time_point start = Clock::now();
    legacy::TheLevel().removeManager->AddRemobeDes();
    while (legacy::TheLevel().removeManager->IsSweeping() || legacy::TheLevel().dropManager->dropCor)
      game.Step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(LegacyCascadeSweep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilva::legacy
