/*
 * Times two actions of the editor on one dense level built in memory: loading it, and going back
 * from test play to editing. Both benchmarks store the level as number 1 and load it once before
 * the loop, so that first load is not timed. The game step after each timed action counts as part
 * of it.
 */
#include <benchmark/benchmark.h>

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "tests/support/board.h"
#include "tests/tools/editor/editor_fixture.h"

namespace tilva {
namespace {

/// The largest board, with pieces, covers and under-layers in every row, and generators with lists.
LevelData FullLevel() {
  Rows pieces;
  Rows covers;
  Rows unders;
  for (int row = 0; row < kMaxRows; ++row) {
    // Row 0 is wood around a safe, rows 1 and 2 are the other pattern, and row 3 starts again.
    pieces.push_back(row % 3 == 0 ? "w?w?s?w?w" : "?R?G?B?Y?");
    covers.push_back(row % 2 == 0 ? "h.......h" : ".........");
    unders.push_back("gg.....gg");
  }
  return LevelOf(pieces, {.keys = "w wood form=2; s safe; h honey; g grass form=1;"
                                  "L square generator list=red,rocket forms=0,1 loop",
                          .goals = "wood=30 honey=12 grass=44",
                          .moves = 30,
                          .covers = covers,
                          .unders = unders,
                          .cells = [] {
                            Rows cells(kMaxRows, std::string(kMaxColumns, '.'));
                            cells.front() = "vLvLvLvLv";
                            return cells;
                          }()});
}

/// The aim is a frame, 16 ms.
void EditorLoadsALevel(benchmark::State& state) {
  EditorGame game;
  game.Put(1, FullLevel());
  game.Load(1);
  // Checked once, ahead of the timing: after SkipWithError the loop below makes no iteration, so a
  // partial load yields no time.
  if (TheBoard().cellMatrix->cells().size() != kMaxColumns * kMaxRows ||
      !TheBoard().cellMatrix->At({0, 0}).top)
    state.SkipWithError("the level was not loaded whole");
  for (auto _ : state) {
    game.Load(1);
    game.Step();
  }
}
BENCHMARK(EditorLoadsALevel)->Unit(benchmark::kMillisecond);

/// The aim is a frame, 16 ms.
void EditorStopsTestPlay(benchmark::State& state) {
  EditorGame game;
  game.Put(1, FullLevel());
  game.Load(1);
  for (auto _ : state) {
    // Starting test play is left out, so only the stop and its step count.
    state.PauseTiming();
    game.editor().Play();
    game.Step();
    state.ResumeTiming();
    game.editor().Stop();
    game.Step();
  }
}
BENCHMARK(EditorStopsTestPlay)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilva
