#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/stray_arguments.h"

namespace {

/// Ends the run, before it prints anything, when a filter that was given finds no test: a mistyped one
/// would otherwise pass, having run nothing.
class FilterThatFindsNothing final : public testing::EmptyTestEventListener {
  void OnTestIterationStart(const testing::UnitTest& tests, int) override {
    const std::string filter = GTEST_FLAG_GET(filter);
    // A shard of a run may be left with no test.
    if (tests.test_to_run_count() > 0 || filter == "*" || std::getenv("GTEST_TOTAL_SHARDS")) return;
    fmt::print(stderr, "tilva-tests: --gtest_filter={}: no test matches it\n", filter);
    std::exit(EXIT_FAILURE);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (tilva::TellStrayArguments("tilva-tests", argc, argv)) return EXIT_FAILURE;
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
  listeners.Append(new FilterThatFindsNothing);
  if (printer) listeners.Append(printer);
  return RUN_ALL_TESTS();
}
