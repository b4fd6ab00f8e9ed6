#pragma once

#include <optional>

#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "tests/support/fake_services.h"

namespace tilva {

/// A running engine with an empty scene, on services that a test can look into. The test fails if the game
/// has reported an error that it did not take with `TakeErrors`.
class TestEngine {
 public:
  explicit TestEngine(std::uint64_t seed = 1);
  ~TestEngine();

  void Step(int frames = 1);
  void Run(float seconds);
  /// Steps until `done()`; false if that takes more than `most_seconds`.
  bool RunUntil(const std::function<bool()>& done, float most_seconds = 30);
  /// Ends the game and begins another on the same store and clock.
  void Restart();

  Engine& engine() { return *engine_; }

  SettingsStore store;
  /// A Tuesday morning.
  ManualClock clock{{.year = 2027, .month = 3, .day = 2, .hour = 10}};
  TestFiles files;
  RecordingAudio audio;
  ScriptedHttp http;
  NoImages images;
  BlockTypesetter typesetter;
  RecordingDevice device;

 private:
  std::uint64_t seed_;
  std::optional<Engine> engine_;
};

}  // namespace tilva
