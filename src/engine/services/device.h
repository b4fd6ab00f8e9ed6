#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tilva {

/// A reminder that the device shows while the game is not running.
struct Notification {
  std::int64_t utc_milliseconds = 0;
  std::string title;
  std::string text;
};

/// The small things that the machine does for the game.
class Device {
 public:
  virtual ~Device() = default;

  /// The system's language by its English name: "German", "ChineseSimplified", "ChineseTraditional".
  virtual std::string SystemLanguage() = 0;
  /// Hands a web or mail address to the system.
  virtual void OpenAddress(std::string_view address) = 0;
  virtual void ScheduleNotification(const Notification& notification) = 0;
  virtual void CancelNotifications() = 0;
  /// Turns typing, with the input method, on or off.
  virtual void SetTextEntry(bool on) = 0;
  virtual void SetVerticalSync(bool on) = 0;
  /// How many frames a second are shown at most; 0 or less sets no cap. The game steps at its own pace.
  virtual void SetTargetFrameRate(int frames_per_second) = 0;
  /// How many refreshes of the display each shown frame waits for: 0 without vertical sync.
  virtual int VerticalSyncCount() = 0;
  /// Ends the game after this frame.
  virtual void Quit() = 0;
};

}  // namespace tilva
