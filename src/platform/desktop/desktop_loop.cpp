#include "platform/desktop/desktop_loop.h"

#include <random>
#include <thread>

#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/engine.h"
#include "engine/services/packaged_files.h"
#include "engine/services/settings_store.h"
#include "platform/audio/mixer_audio.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/network/curl_http.h"
#include "platform/text/pango_typesetter.h"

namespace tilva {
namespace {

constexpr char kIconFile[] = "art/app/icon.png";

Bitmap LoadIcon(const PackagedFiles& files, ImageCodec& images) {
  std::optional<Bitmap> icon = images.Decode(files.Read(kIconFile).value_or(""));
  if (!icon) Fail("the game's files are missing from {}", ContentFolder());
  return std::move(*icon);
}

/// Runs frames until the window is minimised or closed. Of frames that catch up, only the last is drawn.
void Play(Engine& engine, Window& window) {
  const Engine::Presenter present = [&renderer = window.renderer()](const DrawList& list) {
    renderer.Draw(list);
    renderer.Present();
  };
  FramePacer pacer(FramePacer::Clock::now());
  while (!window.IsMinimised() && !window.IsClosing()) {
    for (int left = pacer.TakeFramesDue(FramePacer::Clock::now()); left > 0; --left) {
      engine.Step(left == 1 ? present : nullptr);
    }
    std::this_thread::sleep_until(pacer.next_frame_due());
    window.TakeEvents();
  }
}

/// Until the window is back. As on a phone, the game also goes to the background before it ends.
void WaitInBackground(Window& window, SettingsStore& store, SilentAudio& audio) {
  // It may be behind a video or the store already, and is then to stay there.
  const bool was_paused = IsAppPaused();
  SetAppPaused(true);
  audio.SetSuspended(true);
  while (!window.IsClosing()) {
    if (!window.IsMinimised()) {
      audio.SetSuspended(false);
      return SetAppPaused(was_paused);
    }
    store.Commit();
    window.TakeEvents();
  }
}

}  // namespace

void RunOnDesktop(SettingsStore& store, std::optional<Vec2i> window_size,
                  const std::function<void()>& start) {
  FolderFiles files({ContentFolder()});
  SdlImageCodec images;
  Window window(window_size);
  window.SetIcon(LoadIcon(files, images));
  const auto audio = OpenAudio(files);
  SystemClock clock;
  CurlHttp http;
  PangoTypesetter typesetter;

  Engine engine({store, clock, files, *audio, http, images, typesetter, window}, std::random_device()());
  SetWindowSize(window.renderer().PixelSize());
  SetDrawing(true);
  start();

  while (!window.IsClosing()) {
    Play(engine, window);
    WaitInBackground(window, store, *audio);
  }
}

}  // namespace tilva
