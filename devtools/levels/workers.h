#pragma once

#include <functional>
#include <map>
#include <string>

namespace tilva {

/// Runs `job` for each number from `first` to `last` on every core that the process may use, with a
/// progress bar, and gives the results by number. A process runs one game at a time, so the workers are
/// processes. Throws if one of them fails.
std::map<int, std::string> RunOnEveryCore(int first, int last, const std::function<std::string(int)>& job);

}  // namespace tilva
