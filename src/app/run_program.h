#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/printable.h"

namespace tilva {

/// Of a word that a complaint quotes, as a bad one may be of any length.
inline constexpr size_t kLongestQuotedWord = 80;

/// `text` with each word longer than `kLongestQuotedWord` cut, and shown printable.
inline std::string WithLongWordsCut(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const size_t word = std::min(text.find(' '), text.size());
    shown += Printable(text.substr(0, word), kLongestQuotedWord);
    if (word < text.size()) shown += ' ';
    text.remove_prefix(std::min(word + 1, text.size()));
  }
  return shown;
}

/// The body of a `main`: reads the flags and gives the exit status of `run`. Bad flags and exceptions are
/// told in one printable line that names the program, and the status is then not zero; `--help` gives 0.
/// Header-only, so that the programs of the build can use it without the game.
inline int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run) {
  try {
    try {
      program.parse(argc, argv);
    } catch (const CLI::RequiredError&) {
      // A word that nothing takes says more than what is then missing: "--bogus" rather than "A subcommand is
      // required".
      if (const auto stray = program.remaining(/*recurse=*/true); !stray.empty()) {
        throw CLI::ExtrasError(program.get_name(), stray);
      }
      throw;
    }
    return run();
  } catch (const CLI::Success& help_or_version) {
    return program.exit(help_or_version);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), WithLongWordsCut(error.what()));
    return EXIT_FAILURE;
  }
}

}  // namespace tilva
