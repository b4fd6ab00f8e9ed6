/*
 * Sends log lines to a single spdlog logger on standard error, made at first use.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tilva {
namespace {

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    // This sink takes no lock, so logging belongs on one thread.
    spdlog::logger made("tilva", std::make_shared<spdlog::sinks::stderr_sink_st>());
    made.set_pattern("%l: %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum LibraryLevel(LogLevel level) {
  // Indexed by the value of LogLevel, so both orders must agree: kWarning is 2 and gives warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) { Logger().log(LibraryLevel(level), line); }

void SetLogLevel(LogLevel level) { Logger().set_level(LibraryLevel(level)); }

}  // namespace tilva
