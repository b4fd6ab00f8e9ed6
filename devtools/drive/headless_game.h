#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/start_game.h"
#include "devtools/drive/headless_services.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/services/images.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"

namespace tilva {

class OffscreenRenderer;

/// How a `HeadlessGame` starts, and the machine that it imagines.
struct HeadlessOptions {
  StartOptions start;
  std::uint64_t seed = 1;
  /// A Tuesday morning.
  ManualClock clock{{.year = 2027, .month = 3, .day = 2, .hour = 10}};
  std::string language = "English";
  /// Of the window that is imagined, and so of a shot.
  Vec2i size{1080, 1920};
  /// Whether what is purely seen runs too. Without it the game is quicker, and shots lack particles and
  /// trails.
  bool drawing = false;
  /// Where the store is kept; in memory if empty.
  std::string data_folder;
  /// Searched before the packaged files, unless empty.
  std::string content_folder;
};

/// A call, question or answer of the phone side, as `PhoneOptions::overhear` hears it.
struct PhoneExchange {
  std::string what;
  std::string name;
  AndroidActivity::Arguments words;
  std::int64_t frame = 0;
};

/// The whole game without a window. Time passes only inside its calls, and the wall clock moves with it.
/// The game boots at the first call that needs a frame, so the store can be prepared beforehand.
class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  /// Starts the game and runs its first frame, unless it is running. Call it before reaching into the game.
  void Boot();
  /// Ends the game. It boots again, on the same store and clock, when it is next needed.
  void Restart();

  void Step(int frames = 1);
  void Run(double seconds);
  /// Steps until `done()`; false if that takes more than `most_seconds` of game time.
  bool RunUntil(const std::function<bool()>& done, double most_seconds = 30);

  // Each runs the frames that its input takes. Points are in the virtual screen, y up.
  void Tap(Vec2 point, PointerButton button = PointerButton::kPrimary);
  void Drag(Vec2 from, Vec2 to, PointerButton button = PointerButton::kPrimary);
  /// Moves the pointer without a press.
  void Point(Vec2 point);
  void Wheel(float notches);
  void PressKey(Key key);
  void Type(std::string text);

  /// The screen, as the window's renderer draws it.
  Bitmap Shot();
  void SaveShot(const std::string& png_file);
  /// What draws the shots.
  OffscreenRenderer& ShotRenderer();
  /// How many draw calls the last shot took.
  int DrawCalls() const;
  /// How many pixels the last shot painted, each as often as it was painted over.
  double PaintedPixels() const;

  SettingsStore& store();
  HeadlessAudio& audio();
  HeadlessDevice& device();
  ManualClock& clock() { return options_.clock; }
  /// What the phone side was asked and answered, in order, until someone takes it.
  Recent<PhoneExchange>& phone() { return phone_; }
  /// The servers that the game calls, from now on and after a restart, as the settings file would name them.
  void PointServersAt(const std::string& url);

  /// Called after every frame, if set.
  std::function<void()> after_frame;
  /// The same, for a check that watches the frames; called after `after_frame`.
  std::function<void()> watch_frame;

 private:
  struct Machine;

  void DeliverInput();
  /// Stores the language of `options_` as the player's choice, if the texts have it.
  void ChooseLanguage();

  HeadlessOptions options_;
  Recent<PhoneExchange> phone_;
  std::unique_ptr<Machine> machine_;
  std::optional<Engine> engine_;
};

}  // namespace tilva
