#pragma once

#include <gmock/gmock.h>

#include <string>

#include "devtools/drive/screen_contents.h"
#include "engine/core/object.h"
#include "engine/ui/scroll_view.h"
#include "foundation/panels/panel_manager.h"
#include "tests/support/test_game.h"
#include "tools/debug/debug_panel.h"

namespace tilva {

/// The fish-tank home of a player on level 2 who has seen its guide, in debug mode.
class DebugTest : public testing::Test {
 public:
  /// For the panels to come to rest.
  static constexpr double kRestTime = 0.5;

 protected:
  explicit DebugTest(bool debug = true) : game({.start = {.first_scene = "fishmap", .debug = debug}}) {
    Store("tilvaPassLevel", 2);
    Store("tilvaquenbrol_Main_Guide_1", 1);
  }

  void Press(const std::string& button) {
    game.Do("press " + button);
    game.Run(kRestTime);
  }

  /// Scrolls the debug panel to one of its buttons, and presses that.
  void PressOnPanel(const std::string& button) {
    game.Boot();
    Object* found = MyUiManager::GetUI<DebugPanel>()->object().FindDescendant(button);
    ASSERT_NE(found, nullptr) << button;
    found->GetInParents<ScrollView>()->ScrollTo(*found);
    game.Step(2);
    Press("DebugPanel/" + button);
  }

  void OpenPanel() {
    game.Boot();
    MyUiManager::OpenUI<DebugPanel>();
    game.Run(kRestTime);
  }

  /// Closes every panel at once.
  static void CloseAll() {
    for (MyUIBase* panel : MyUiManager::ShownPanels()) MyUiManager::CloseUI(*panel);
  }

  int Stored(std::string_view key) { return game.store().GetInt(key); }
  void Store(std::string_view key, int value) { game.store().SetInt(key, value); }

  TestGame game;
};

}  // namespace tilva
