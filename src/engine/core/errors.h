#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// What the game throws. It ends the hook, sequence or callback that it came from, and nothing more.
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw GameError(fmt::format(format, std::forward<Args>(args)...));
}

/// Logs and counts an error that the game plays on after.
void ReportError(std::string_view place, std::string_view what);

/// How many errors have been reported since the last `TakeErrors`.
int ErrorCount();
/// The first of those errors, as logged; the count starts again. A test takes those that it expects.
std::vector<std::string> TakeErrors();

/// Runs `work`; an exception is reported with `place` and goes no further.
template <class Work>
void Guarded(std::string_view place, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportError(place, error.what());
  }
}

}  // namespace tilva
