#include "platform/desktop/desktop_game.h"

#include <random>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/services/settings_store.h"
#include "platform/audio/mixer_audio.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/frame_pacer.h"

namespace tilva {
namespace {

constexpr char kIconFile[] = "art/app/icon.png";
/// Blocks from this size on, as decoded pictures and their texels, are mapped apart and given back as they
/// go.
constexpr int kMappedBlockBytes = 128 * 1024;

/// The C library raises its bar for mapped blocks to the largest one freed, and then keeps what is freed
/// below it: a backdrop's pixels and the buffers of their decoding, freed as its texture is made, stayed with
/// the game while the next backdrop was made. A fixed bar keeps it from rising.
void GiveBackLargeBlocks() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
#endif
}

Bitmap LoadIcon(const PackagedFiles& files, ImageCodec& images) {
  std::optional<Bitmap> icon = images.Decode(files.Read(kIconFile).value_or(""));
  if (!icon) Fail("{}/{}: the game's icon is missing or damaged", ContentFolder(), kIconFile);
  return std::move(*icon);
}

/// Runs frames until the window is minimised or closed, or `end` has come. Of frames that catch up, only the
/// last is drawn, and while the window has no focus, or the game is left alone with nothing but slow motion
/// on the screen, only some:
/// `resting` goes on from one call to the next, so a game left alone stays at rest across them.
void Play(Engine& engine, Window& window, Resting& resting, FramePacer::Clock::time_point end) {
  using Clock = FramePacer::Clock;
  Renderer& renderer = window.renderer();
  const Engine::Presenter present = [&renderer, &resting](const DrawList& list) {
    // At rest, most of the window shows what the frame before did, and only what changed is painted.
    renderer.SetRedrawingChanges(AreSlowPosesHeld());
    resting.Drawn(Clock::now(), list.fastest_motion);
    renderer.Draw(list);
    renderer.PresentLater();
  };
  FramePacer pacer(Clock::now());
  while (!window.IsMinimised() && !window.IsClosing() && Clock::now() < end) {
    for (int left = pacer.TakeFramesDue(Clock::now()); left > 0; --left) {
      // A touch ends resting at once: from the next frame on, everything takes its pose of the frame.
      SetSlowPosesHeld(resting.IsResting(Clock::now()));
      const bool drawn = left == 1 && resting.TakeDraw(Clock::now(), window.target_frame_rate());
      engine.Step(drawn ? present : nullptr);
    }
    // A frame is shown as soon as it is drawn, unless the next is due already: a machine that falls behind
    // makes that one while the driver is still drawing this.
    if (Clock::now() < pacer.next_frame_due()) renderer.ShowPresented();
    std::this_thread::sleep_until(pacer.next_frame_due());
    if (window.TakeEvents()) resting.Touched(Clock::now());
    // After the touch: losing the focus is a window event, which counts as one.
    if (const std::optional<bool> focused = window.TakeFocusChange()) resting.SetFocused(*focused);
  }
  renderer.ShowPresented();
}

/// Until the window is back. As on a phone, the game also goes to the background before it ends.
void WaitInBackground(Window& window, SettingsStore& store, SilentAudio& audio) {
  // It may be behind a video or the store already, and is then to stay there.
  const bool was_paused = IsAppPaused();
  SetAppPaused(true);
  audio.SetSuspended(true);
  store.Commit();
  store.Checkpoint();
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

DesktopGame::DesktopGame(SettingsStore& store, std::optional<Vec2i> window_size)
    : files_({ContentFolder()}),
      window_(window_size),
      audio_(OpenAudio(files_)),
      engine_({store, clock_, files_, *audio_, http_, images_, typesetter_, window_},
              std::random_device()()) {
  GiveBackLargeBlocks();
  window_.SetIcon(LoadIcon(files_, images_));
  SetWindowSize(window_.renderer().PixelSize());
  SetDrawing(true);
}

void DesktopGame::RunUntil(std::chrono::steady_clock::time_point end) {
  Play(engine_, window_, resting_, end);
}

void DesktopGame::Run() {
  while (!window_.IsClosing()) {
    Play(engine_, window_, resting_, FramePacer::Clock::time_point::max());
    WaitInBackground(window_, services().store, *audio_);
    // The player has come back to it.
    resting_.Touched(FramePacer::Clock::now());
  }
}

}  // namespace tilva
