#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/bridge/android_activity.h"
#include "platform/phone/phone_log.h"

namespace tilva {

struct Notification;

/// What the desktop's phone side pretends, and who listens to it.
struct PhoneOptions {
  /// Whether it says that a video is ready to be watched.
  bool video_ready = true;
  /// Hears, in order, every call ("call"), question ("ask") and answer ("answer") of the phone side, with
  /// its name and its words.
  std::function<void(std::string_view what, std::string_view name, const AndroidActivity::Arguments& words)>
      overhear;
};

/// The phone side on a desktop: a test store, placeholder videos and a local log. Nothing leaves the machine.
class DesktopPhone final : public AndroidActivity {
 public:
  /// Makes one the running game's activity. Call it before the first scene loads.
  static void Install(PhoneLog log, PhoneOptions options = {});
  /// A desktop shows no reminders; they go to the log of the one that is installed.
  static void LogReminder(const Notification& reminder);

  DesktopPhone(PhoneLog log, PhoneOptions options) : log_(std::move(log)), options_(std::move(options)) {}

  void Call(std::string_view method, const Arguments& arguments) override;
  int Ask(std::string_view method) override;

 private:
  void OnStart() override;
  /// Hands the game an answer, in a later frame.
  void Answer(std::string name, std::string text = {});
  void Overhear(std::string_view what, std::string_view name, const Arguments& words = {}) const;

  Sequence Sell(std::string product_key);
  Sequence ShowVideo();
  Sequence ShowInterstitial();
  Sequence Share();

  /// Sends the game to the background behind a new screen, and waits until it is back.
  /// `finished` stays false if the player left early or another screen was up.
  template <class Screen, class... Args>
  Sequence Cover(std::string name, bool& finished, Args... args);

  PhoneLog log_;
  PhoneOptions options_;
  bool covered_ = false;
};

}  // namespace tilva
