/*
 * Runs the game without a window, one frame at a time, on a clock that moves only when Step
 * advances it. Boot creates the engine when it is first needed, and the methods that play or draw
 * call it themselves. Input is queued, and DeliverInput then runs frames until the game has taken
 * it. Restart drops only the engine: the Machine, with its store, files and device, serves the
 * next boot.
 */
#include "devtools/drive/headless_game.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "devtools/sampler/sampler_scene.h"
#include "engine/core/errors.h"
#include "engine/draw/drawable.h"
#include "engine/draw/screen.h"
#include "engine/services/packaged_files.h"
#include "engine/time/game_time.h"
#include "foundation/tables/my_data.h"
#include "foundation/text/language.h"
#include "platform/desktop/folders.h"
#include "platform/graphics/offscreen_renderer.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/network/curl_http.h"
#include "platform/store/sqlite_store.h"
#include "platform/text/pango_typesetter.h"
#include "tools/editor/auto_play.h"

namespace tilva {
namespace {

/// As long as a brisk finger takes.
constexpr int kDragFrames = 8;

// Without a folder the settings stay in memory and end with the Machine.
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
  // Removes only the folder made here, never one that was given. Errors are ignored, as a
  // destructor must not throw.
  ~Machine() {
    std::error_code ignored;
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ignored);
  }

  /// A data folder for what the game writes as files, when the store is kept in memory; made when needed.
  const std::string& DataFolder(const std::string& given) {
    if (!given.empty()) return given;
    // Made once and then kept, so that a restarted game finds the files of the last one.
    if (scratch.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "tilva-drive-XXXXXX").string();
      // mkdtemp replaces the X's in place, so the pattern must be writable and afterwards holds
      // the real path.
      if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
      scratch = pattern;
    }
    return scratch;
  }

  std::string scratch;

  std::unique_ptr<SettingsStore> store;
  // Declared before `audio`, which is built from it: members are initialized in the order of their
  // declaration.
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

// The parameter has been moved from by the time the Machine is built, so it takes options_, which
// must be declared before machine_.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : options_(std::move(options)), machine_(std::make_unique<Machine>(options_)) {}

// Defined here because the unique_ptr can delete a Machine only where that type is complete.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Boot() {
  if (engine_) return;
  Machine& machine = *machine_;
  // Emplacing the HTTP client destroys the one of the previous game.
  engine_.emplace(Services{store(), clock(), machine.files, machine.audio, machine.http.emplace(),
                           machine.images, machine.typesetter, machine.device},
                  options_.seed);
  SetWindowSize(options_.size);
  SetDrawing(options_.drawing);
  RegisterSamplerScene();
  ChooseLanguage();
  // The log folder stays empty if none was given, while the data folder falls back to the
  // temporary one.
  options_.start.log_folder = options_.data_folder;
  options_.start.data_folder = machine.DataFolder(options_.data_folder);
  options_.start.phone.overhear = [this](std::string_view what, std::string_view name,
                                         const AndroidActivity::Arguments& words) {
    phone_.Add({std::string(what), std::string(name), words, FrameNumber()});
  };
  StartGame(options_.start);
  Editor_AutoPLay::ScreenCapture() = [this] { return std::optional<Bitmap>(Shot()); };
  // Runs a first frame. Step calls Boot again, which returns at once because the engine is already
  // set.
  Step();
}

void HeadlessGame::ChooseLanguage() {
  // The game takes only the first languages from the system, and a player picks the others, as Thai, by
  // hand: a language named here counts as picked, unless one is stored already.
  if (MyData::DB_LanguageKey() != 0) return;
  const auto named = std::ranges::find(kLanguageNames, options_.language);
  // Position 0 is left out along with unknown names, since a stored 0 counts as no choice. The
  // fourth name is stored as 3.
  if (named != std::begin(kLanguageNames) && named != std::end(kLanguageNames))
    MyData::DB_LanguageKey(static_cast<int>(named - std::begin(kLanguageNames)));
}

// The next call that needs the game boots it again on the same Machine and options.
void HeadlessGame::Restart() { engine_.reset(); }

void HeadlessGame::Step(int frames) {
  Boot();
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so the engine's step sees the time of the new frame. watch_frame runs
    // last and so sees what after_frame has changed.
    clock().AdvanceOneFrame();
    engine_->Step();
    if (after_frame) after_frame();
    if (watch_frame) watch_frame();
  }
}

// Rounds to the nearest frame; less than half a frame runs none.
void HeadlessGame::Run(double seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool HeadlessGame::RunUntil(const std::function<bool()>& done, double most_seconds) {
  Boot();
  const double end = UnscaledTime() + most_seconds;
  // The condition is tested before the first frame and before the time limit, so one that already
  // holds costs no frame, and one met by the last frame still counts.
  while (!done()) {
    if (UnscaledTime() >= end) return false;
    Step();
  }
  return true;
}

void HeadlessGame::Tap(Vec2 point, PointerButton button) {
  Boot();
  input().MovePointer(point);
  input().SetButton(button, true);
  input().SetButton(button, false);
  DeliverInput();
}

// The press is delivered at `from` before the first move. Each of the 8 steps covers an eighth of
// the way: from x 0 to 80 the pointer goes to 10, 20 and so on, and the last step lands on 80.
// That move is queued together with the release, so the button comes up over `to`.
void HeadlessGame::Drag(Vec2 from, Vec2 to, PointerButton button) {
  Boot();
  input().MovePointer(from);
  input().SetButton(button, true);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    DeliverInput();
    input().MovePointer(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  input().SetButton(button, false);
  DeliverInput();
}

void HeadlessGame::Point(Vec2 point) {
  Boot();
  input().MovePointer(point);
  DeliverInput();
}

void HeadlessGame::Wheel(float notches) {
  Boot();
  input().TurnWheel(notches);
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

// With nothing queued no frame runs.
void HeadlessGame::DeliverInput() {
  while (input().HasQueuedEvents()) Step();
}

Bitmap HeadlessGame::Shot() {
  // Comes before the use of engine_, because ShotRenderer boots the game if need be.
  OffscreenRenderer& renderer = ShotRenderer();
  return renderer.Draw(engine_->Draw());
}

OffscreenRenderer& HeadlessGame::ShotRenderer() {
  Boot();
  // Made once at the size in the options and kept over restarts, so its figures are there for
  // DrawCalls and PaintedPixels.
  if (!machine_->renderer) machine_->renderer.emplace(options_.size);
  return *machine_->renderer;
}

void HeadlessGame::SaveShot(const std::string& png_file) {
  const std::string png = machine_->images.Encode(Shot(), ImageCodec::Format::kPng);
  // Flushed inside the test, as a buffered write could otherwise fail only when the file closes,
  // after the check.
  if (!(std::ofstream(png_file, std::ios::binary) << png << std::flush)) Fail("cannot write {}", png_file);
}

int HeadlessGame::DrawCalls() const { return machine_->renderer ? machine_->renderer->draw_calls() : 0; }

double HeadlessGame::PaintedPixels() const {
  return machine_->renderer ? machine_->renderer->painted_pixels() : 0;
}

void HeadlessGame::PointServersAt(const std::string& url) {
  // The options serve the next boot; the global addresses are changed as well if a game is
  // running, and skipped as null if not.
  for (Addresses* servers : {&options_.start.addresses, engine_ ? &addresses : nullptr}) {
    if (servers) servers->progress_server = servers->configuration_server = url;
  }
}

SettingsStore& HeadlessGame::store() { return *machine_->store; }

HeadlessAudio& HeadlessGame::audio() { return machine_->audio; }

HeadlessDevice& HeadlessGame::device() { return machine_->device; }

}  // namespace tilva
