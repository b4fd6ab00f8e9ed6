/*
 * Writes each entry as one dated line through spdlog; when no logger could be made, `logger_`
 * stays null and writing does nothing.
 */
#include "platform/phone/phone_log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/util/encoding.h"

namespace tilva {
namespace {

constexpr size_t kLongestEntry = 4000;

}  // namespace

PhoneLog::PhoneLog(const std::string& folder) {
  if (folder.empty()) return;
  try {
    logger_ = std::make_shared<spdlog::logger>(
        "phone",
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder + "/phone.log", kMostBytes, 1));
    logger_->set_pattern("%Y-%m-%d %H:%M:%S %v");
    logger_->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning("The phone side keeps no log: {}", error.what());
  }
}

void PhoneLog::Write(std::string_view entry) const {
  if (!logger_) return;
  std::string line(FirstCharacters(entry, kLongestEntry));
  // Line breaks and tabs become spaces, so "a\nb" is logged as "a b"; as unsigned, the UTF-8 bytes
  // from 0x80 up do not count as below a space.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');
  logger_->info(line);
}

}  // namespace tilva
