#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/services/packaged_files.h"
#include "platform/audio/silent_audio.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/network/curl_http.h"
#include "platform/text/pango_typesetter.h"

namespace tilva {

/// A new engine in a window, with the desktop's services. Furnish it, then `Run` it.
class DesktopGame {
 public:
  DesktopGame(SettingsStore& store, std::optional<Vec2i> window_size);

  /// Until the window is closed.
  void Run();
  /// As `Run` does, until `end`, or until the window is minimised or closed.
  void RunUntil(std::chrono::steady_clock::time_point end);

  Engine& engine() { return engine_; }
  Window& window() { return window_; }

 private:
  FolderFiles files_;
  SdlImageCodec images_;
  PangoTypesetter typesetter_;
  SystemClock clock_;
  CurlHttp http_;
  Window window_;
  std::unique_ptr<SilentAudio> audio_;
  Engine engine_;
  /// Which frames are drawn; a window that comes back from the background counts as a touch.
  Resting resting_{FramePacer::Clock::now()};
};

}  // namespace tilva
