#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/audio.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/images.h"
#include "engine/services/packaged_files.h"
#include "engine/services/typesetter.h"

namespace tilva {

/// The files that the build packaged, behind any that a test puts in `extra`.
struct TestFiles final : PackagedFiles {
  std::optional<std::string> Read(std::string_view path) const override;

  std::map<std::string, std::string, std::less<>> extra;
};

/// Writes down what is played. Every clip exists and lasts a second.
struct RecordingAudio final : Audio {
  std::optional<float> ClipSeconds(std::string_view) override { return 1; }
  void PlayOnce(std::string_view clip) override { played.emplace_back(clip); }
  void Stop(std::string_view) override {}
  void PlayMusic(std::string_view clip) override { music = clip; }
  void PauseMusic() override { music.clear(); }
  void SetMusicVolume(float volume) override { music_volume = volume; }

  std::vector<std::string> played;
  /// Empty while none plays.
  std::string music;
  float music_volume = 1;
};

/// Writes down what is asked for, and answers from `replies` in the next frame.
struct ScriptedHttp final : Http {
  void Get(const HttpRequest& request, Callback<void(const HttpResponse&)> done) override;
  void Poll() override;

  std::vector<std::string> asked;
  /// By address; any other fails.
  std::map<std::string, HttpResponse> replies;
  std::vector<Callback<>> waiting;
};

struct RecordingDevice final : Device {
  std::string SystemLanguage() override { return language; }
  void OpenAddress(std::string_view address) override { opened.emplace_back(address); }
  void ScheduleNotification(const Notification& notification) override {
    notifications.push_back(notification);
  }
  void CancelNotifications() override { notifications.clear(); }
  void SetTextEntry(bool on) override { text_entry = on; }
  void SetVerticalSync(bool) override {}
  void SetTargetFrameRate(int frames_per_second) override { target_frame_rate = frames_per_second; }
  int VerticalSyncCount() override { return 1; }
  void Quit() override { quit = true; }

  std::string language = "English";
  std::vector<std::string> opened;
  std::vector<Notification> notifications;
  bool text_entry = false;
  int target_frame_rate = 0;
  bool quit = false;
};

/// Sets every byte half as wide as it is high.
struct BlockTypesetter final : Typesetter {
  Vec2 Measure(const TextBlock& block) override;
  Bitmap Rasterise(const TextBlock& block, float pixels_per_unit) override;

  int measured = 0;
  int rasterised = 0;
};

struct NoImages final : ImageCodec {
  std::optional<Bitmap> Decode(std::string_view) override { return std::nullopt; }
  std::string Encode(const Bitmap&, Format) override { return {}; }
};

}  // namespace tilva
