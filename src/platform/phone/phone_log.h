#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace spdlog {
class logger;
}

namespace tilva {

/// The local record of what a phone would have sent or shown: analytics lines, calls and reminders.
class PhoneLog {
 public:
  /// A full file replaces the one older file that is kept, so the log never takes more than twice this.
  static constexpr size_t kMostBytes = 256 << 10;

  /// Writes phone.log in `folder`; with no folder, or none that can be written, nothing.
  explicit PhoneLog(const std::string& folder = {});

  /// One line, whatever the entry holds.
  void Write(std::string_view entry) const;

 private:
  std::shared_ptr<spdlog::logger> logger_;
};

}  // namespace tilva
