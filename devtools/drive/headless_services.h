#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/drive/recent.h"
#include "engine/services/device.h"
#include "engine/time/game_time.h"
#include "platform/audio/silent_audio.h"
#include "platform/phone/desktop_phone.h"

namespace tilva {

/// Plays nothing, and writes down what would be heard.
struct HeadlessAudio final : SilentAudio {
  /// A clip that was started, and in which frame.
  struct Heard {
    std::string clip;
    bool music = false;
    std::int64_t frame = 0;
  };

  using SilentAudio::SilentAudio;

  void PlayOnce(std::string_view clip) override { Hear(clip, false); }
  void PlayMusic(std::string_view clip) override { Hear(music = clip, true); }
  void PauseMusic() override { music.clear(); }

  /// How often each clip was asked for, whether it exists or not.
  std::map<std::string, int> played;
  /// All that was started, in order, until someone takes it.
  Recent<Heard> heard;
  /// Empty while none plays.
  std::string music;

 private:
  void Hear(std::string_view clip, bool is_music) {
    ++played[std::string(clip)];
    heard.Add({std::string(clip), is_music, FrameNumber()});
  }
};

/// Does nothing to the machine, and writes down what it was asked.
struct HeadlessDevice final : Device {
  explicit HeadlessDevice(std::string system_language) : language(std::move(system_language)) {}

  std::string SystemLanguage() override { return language; }
  void OpenAddress(std::string_view address) override { opened.emplace_back(address); }
  void ScheduleNotification(const Notification& notification) override {
    notifications.push_back(notification);
    DesktopPhone::LogReminder(notification);
  }
  void CancelNotifications() override { notifications.clear(); }
  void SetTextEntry(bool) override {}
  void SetVerticalSync(bool on) override { vertical_sync = on; }
  void SetTargetFrameRate(int frames_per_second) override { target_frame_rate = frames_per_second; }
  int VerticalSyncCount() override { return vertical_sync ? 1 : 0; }
  void Quit() override { quit = true; }

  std::string language;
  std::vector<std::string> opened;
  std::vector<Notification> notifications;
  bool quit = false;
  bool vertical_sync = true;
  /// As the game last asked; 0 is no cap.
  int target_frame_rate = 0;
};

}  // namespace tilva
