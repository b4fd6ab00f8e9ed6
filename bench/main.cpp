#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "tests/support/stray_arguments.h"

namespace {

constexpr std::string_view kFormats[] = {"console", "json", "csv"};
constexpr std::string_view kTimeUnits[] = {"ns", "us", "ms", "s"};

/// What is wrong with the value of a flag of the library that it would not refuse: it ends the program with
/// a status of 0 on a format or time unit that it does not know, and aborts on a count below 0.
std::string FaultOfFlag(std::string_view word) {
  const auto value_of = [word](std::string_view flag) -> std::optional<std::string_view> {
    if (!word.starts_with(flag) || word.size() == flag.size() || word[flag.size()] != '=')
      return std::nullopt;
    return word.substr(flag.size() + 1);
  };
  const auto one_of = [](std::string_view value, const auto& choices) -> std::string {
    if (std::ranges::find(choices, value) != std::end(choices)) return {};
    return fmt::format("expected one of {}", fmt::join(choices, ", "));
  };
  for (const std::string_view flag : {"--benchmark_format", "--benchmark_out_format"}) {
    if (const auto value = value_of(flag)) return one_of(*value, kFormats);
  }
  if (const auto value = value_of("--benchmark_time_unit")) return one_of(*value, kTimeUnits);
  if (const auto value = value_of("--benchmark_repetitions")) {
    int count = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), count);
    if (error != std::errc() || end != value->data() + value->size() || count < 0)
      return "expected a count from 0";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    if (const std::string fault = FaultOfFlag(argv[index]); !fault.empty()) {
      fmt::print(stderr, "tilva-bench: {}: {}\n", argv[index], fault);
      return EXIT_FAILURE;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (tilva::TellStrayArguments("tilva-bench", argc, argv)) return EXIT_FAILURE;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
