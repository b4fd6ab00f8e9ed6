#pragma once

#include <gmock/gmock.h>

#include <string>

#include "foundation/panels/panel_manager.h"
#include "tests/support/test_game.h"

namespace tilva {

/// The whole game, worked through its buttons. Each step waits for the panels to come to rest.
class ScreenTest : public testing::Test {
 protected:
  /// In an empty scene unless one is named.
  explicit ScreenTest(const std::string& first_scene = "", const std::string& content_folder = "")
      : game({.start = {.first_scene = first_scene}, .content_folder = content_folder}) {}

  void Open(std::string_view panel, const PanelArgs& args = {}) {
    game.Boot();
    MyUiManager::OpenUI(panel, args);
    game.Run(kRestTime);
  }

  void Press(const std::string& button) {
    game.Do("press " + button);
    game.Run(kRestTime);
  }

  /// The second tap lands while the button's panel is closing, if it is.
  void DoubleTap(const std::string& button) {
    const Vec2 point = PointOfButton(button);
    game.Tap(point);
    game.Step(5);
    game.Tap(point);
    game.Run(kRestTime);
  }

  void Back() {
    game.PressKey(Key::kEscape);
    game.Run(kRestTime);
  }

  void WatchVideo() { game.Run(3); }

  int Stored(std::string_view key) { return game.store().GetInt(key); }
  void Store(std::string_view key, int value) { game.store().SetInt(key, value); }

  TestGame game;

 private:
  static constexpr double kRestTime = 0.5;
};

}  // namespace tilva
