#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/bridge/android_activity.h"
#include "platform/phone/phone_log.h"

namespace tilva {

struct Notification;

/// The phone side on a desktop: a test store, placeholder videos and a local log. Nothing leaves the machine.
class DesktopPhone final : public AndroidActivity {
 public:
  /// Makes one the running game's activity. Call it before the first scene loads.
  static void Install(PhoneLog log);
  /// A desktop shows no reminders; they go to the log of the one that is installed.
  static void LogReminder(const Notification& reminder);

  explicit DesktopPhone(PhoneLog log) : log_(std::move(log)) {}

  void Call(std::string_view method, const Arguments& arguments) override;
  int Ask(std::string_view method) override;

 private:
  void OnStart() override;

  Sequence Sell(std::string product_key);
  Sequence ShowVideo();
  Sequence ShowInterstitial();
  Sequence Share();

  /// Sends the game to the background behind a new screen, and waits until it is back.
  /// `finished` stays false if the player left early or another screen was up.
  template <class Screen, class... Args>
  Sequence Cover(std::string name, bool& finished, Args... args);

  PhoneLog log_;
  bool covered_ = false;
};

}  // namespace tilva
