#include <benchmark/benchmark.h>

#include "tests/support/stray_arguments.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (tilva::TellStrayArguments("tilva-bench", argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
