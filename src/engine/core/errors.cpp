#include "engine/core/errors.h"

#include <utility>

#include "engine/core/log.h"

namespace tilva {
namespace {

// An error in an update comes sixty times a second; the list must not grow with it.
constexpr std::size_t kErrorsKept = 100;

int error_count = 0;
std::vector<std::string> first_errors;

}  // namespace

void ReportError(std::string_view place, std::string_view what) {
  std::string line = fmt::format("{}: {}", place, what);
  WriteLog(LogLevel::kError, line);
  ++error_count;
  if (first_errors.size() < kErrorsKept) first_errors.push_back(std::move(line));
}

int ErrorCount() { return error_count; }

std::vector<std::string> TakeErrors() {
  error_count = 0;
  return std::exchange(first_errors, {});
}

}  // namespace tilva
