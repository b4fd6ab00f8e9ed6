#pragma once

#include <fmt/core.h>

#include <string_view>

namespace tilva {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

/// Writes a line to standard error, unless it is below the level set (at first `kInfo`).
void WriteLog(LogLevel level, std::string_view line);
void SetLogLevel(LogLevel level);

/// The game's running commentary, seen in debug mode only.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kDebug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

/// Trouble from outside that the game copes with. Its own faults go through engine/core/errors.h.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tilva
