#pragma once

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace tilva {

/// Tells in one line what remains of the command line once the test or benchmark library has taken its
/// flags, and whether anything did: such libraries pass over a word that they do not know, and a mistyped
/// flag would run everything and pass. The words of `--help` are the library's, and let through.
inline bool TellStrayArguments(std::string_view program, int argc, char** argv) {
  constexpr std::string_view kHelpWords[] = {"--help", "-h", "-?", "/?"};
  std::vector<std::string_view> stray;
  for (int index = 1; index < argc; ++index) {
    const std::string_view word = argv[index];
    if (std::ranges::find(kHelpWords, word) == std::end(kHelpWords)) stray.push_back(word);
  }
  if (stray.empty()) return false;
  fmt::print(stderr, "{}: The following argument{} not expected: {}\n", program,
             stray.size() == 1 ? " was" : "s were", fmt::join(stray, " "));
  return true;
}

}  // namespace tilva
