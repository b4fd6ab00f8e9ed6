#include "devtools/drive/headless_game.h"

#include <cmath>
#include <fstream>

#include "devtools/sampler/sampler_scene.h"
#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/services/packaged_files.h"
#include "engine/time/game_time.h"
#include "platform/desktop/folders.h"
#include "platform/graphics/offscreen_renderer.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/network/curl_http.h"
#include "platform/store/sqlite_store.h"
#include "platform/text/pango_typesetter.h"

namespace tilva {
namespace {

/// As long as a brisk finger takes.
constexpr int kDragFrames = 8;

std::unique_ptr<SettingsStore> OpenStore(const std::string& folder) {
  if (folder.empty()) return std::make_unique<SettingsStore>();
  return std::make_unique<SqliteStore>(folder);
}

}  // namespace

/// What stays when the game restarts.
struct HeadlessGame::Machine {
  explicit Machine(const HeadlessOptions& options)
      : store(OpenStore(options.data_folder)),
        files(ContentFolders(options.content_folder)),
        device(options.language) {}

  std::unique_ptr<SettingsStore> store;
  FolderFiles files;
  HeadlessAudio audio{files};
  HeadlessDevice device;
  SdlImageCodec images;
  PangoTypesetter typesetter;
  /// A new one for each game, so that none gets the answers of the last.
  std::optional<CurlHttp> http;
  /// From the first shot on.
  std::optional<OffscreenRenderer> renderer;
};

HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)), machine_(std::make_unique<Machine>(options_)) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Boot() {
  if (engine_) return;
  Machine& machine = *machine_;
  engine_.emplace(Services{store(), clock(), machine.files, machine.audio, machine.http.emplace(),
                           machine.images, machine.typesetter, machine.device},
                  options_.seed);
  SetWindowSize(options_.size);
  SetDrawing(options_.drawing);
  RegisterSamplerScene();
  options_.start.log_folder = options_.data_folder;
  options_.start.phone.overhear = [this](std::string_view what, std::string_view name,
                                         const AndroidActivity::Arguments& words) {
    phone_.Add({std::string(what), std::string(name), words, FrameNumber()});
  };
  StartGame(options_.start);
  Step();
}

void HeadlessGame::Restart() { engine_.reset(); }

void HeadlessGame::Step(int frames) {
  Boot();
  for (int frame = 0; frame < frames; ++frame) {
    clock().AdvanceOneFrame();
    engine_->Step();
    if (after_frame) after_frame();
    if (watch_frame) watch_frame();
  }
}

void HeadlessGame::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double most_seconds) {
  Boot();
  const double end = UnscaledTime() + most_seconds;
  while (!done()) {
    if (UnscaledTime() >= end) return false;
    Step();
  }
  return true;
}

void HeadlessGame::Tap(Vec2 point) {
  Boot();
  input().MovePointer(point);
  input().SetButton(PointerButton::kPrimary, true);
  input().SetButton(PointerButton::kPrimary, false);
  DeliverInput();
}

void HeadlessGame::Drag(Vec2 from, Vec2 to) {
  Boot();
  input().MovePointer(from);
  input().SetButton(PointerButton::kPrimary, true);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    DeliverInput();
    input().MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  input().SetButton(PointerButton::kPrimary, false);
  DeliverInput();
}

void HeadlessGame::PressKey(Key key) {
  Boot();
  input().SetKey(key, true);
  input().SetKey(key, false);
  DeliverInput();
}

void HeadlessGame::Type(std::string text) {
  Boot();
  input().Type(std::move(text));
  DeliverInput();
}

void HeadlessGame::DeliverInput() {
  while (input().HasQueuedEvents()) Step();
}

Bitmap HeadlessGame::Shot() {
  Boot();
  if (!machine_->renderer) machine_->renderer.emplace(options_.size);
  return machine_->renderer->Draw(engine_->Draw());
}

void HeadlessGame::SaveShot(const std::string& png_file) {
  const std::string png = machine_->images.Encode(Shot(), ImageCodec::Format::kPng);
  if (!(std::ofstream(png_file, std::ios::binary) << png << std::flush)) Fail("cannot write {}", png_file);
}

int HeadlessGame::DrawCalls() const { return machine_->renderer ? machine_->renderer->draw_calls() : 0; }

double HeadlessGame::PaintedPixels() const {
  return machine_->renderer ? machine_->renderer->painted_pixels() : 0;
}

void HeadlessGame::PointServersAt(const std::string& url) {
  for (Addresses* servers : {&options_.start.addresses, engine_ ? &addresses : nullptr}) {
    if (servers) servers->progress_server = servers->configuration_server = url;
  }
}

SettingsStore& HeadlessGame::store() { return *machine_->store; }

HeadlessAudio& HeadlessGame::audio() { return machine_->audio; }

HeadlessDevice& HeadlessGame::device() { return machine_->device; }

}  // namespace tilva
