/*
 * Bundles an engine with services whose methods do nothing or answer with nothing or a constant.
 * Only `files` is open to the user, who changes what the engine can read by filling `files.given`.
 * The order of the members matters, since they are built from the top down and destroyed from the
 * bottom up.
 */
#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/services/audio.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/images.h"
#include "engine/services/settings_store.h"
#include "engine/services/typesetter.h"
#include "engine/services/wall_clock.h"
#include "fuzz/support/fuzz_files.h"

namespace tilva {

/// A game with an empty scene on the packaged files, for readers that need one running. It stores in
/// memory, and plays, draws, fetches and shows nothing.
class QuietGame {
 public:
  QuietGame();

  FuzzFiles files;

 private:
  struct NoAudio final : Audio {
    std::optional<float> ClipSeconds(std::string_view) override { return std::nullopt; }
    void PlayOnce(std::string_view) override {}
    void Stop(std::string_view) override {}
    void PlayMusic(std::string_view) override {}
    void PauseMusic() override {}
    void SetMusicVolume(float) override {}
  };
  struct NoHttp final : Http {
    // The callback is dropped uncalled, so a request gets neither a response nor an error.
    void Get(const HttpRequest&, Callback<void(const HttpResponse&)>) override {}
    void Poll() override {}
  };
  struct NoImages final : ImageCodec {
    std::optional<Bitmap> Decode(std::string_view) override { return std::nullopt; }
    std::string Encode(const Bitmap&, Format) override { return {}; }
  };
  struct NoTypesetter final : Typesetter {
    Vec2 Measure(const TextBlock&) override { return {}; }
    Bitmap Rasterise(const TextBlock&, float) override { return {}; }
  };
  struct NoDevice final : Device {
    // A constant, so that a run does not depend on the language of the machine.
    std::string SystemLanguage() override { return "English"; }
    void OpenAddress(std::string_view) override {}
    void ScheduleNotification(const Notification&) override {}
    void CancelNotifications() override {}
    void SetTextEntry(bool) override {}
    void SetVerticalSync(bool) override {}
    void SetTargetFrameRate(int) override {}
    int VerticalSyncCount() override { return 1; }
    void Quit() override {}
  };

  SettingsStore store_;
  ManualClock clock_{{.year = 2027, .month = 3, .day = 2, .hour = 10}};
  NoAudio audio_;
  NoHttp http_;
  NoImages images_;
  NoTypesetter typesetter_;
  NoDevice device_;
  // Declared after the services it is built on, so that it is destroyed before them.
  std::optional<Engine> engine_;
};

}  // namespace tilva
