#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/draw/label.h"

namespace tilva {

class Developer;

/// Opens the debug panel. Each widget below that says so opens it this way.
void OpenDebugPanel();

/// A marker that turns itself off, not its object, before its first frame outside debug mode.
class Debug_DebugOnlyNode final : public Component {
  void OnStart() override;
};

/// The home's debug entry. It stays only once the hidden taps on the settings card have been made.
class newdebug final : public Component {
 public:
  void clickshowdebugwindow() { OpenDebugPanel(); }

 private:
  void OnCreate() override;
};

/// The level bar's way into the debug panel.
class Test_Debug_BUtton final : public Component {
 public:
  void Click() { OpenDebugPanel(); }
};

/// The frame rates that the gear's popup offers; 0 is no cap.
inline constexpr int kFrameRateChoices[] = {30, 60, 120, 0};

/// The home's debug gear: its popup holds the debug panel and the frame rates. Its object is there only in
/// debug mode.
class Debug_Setting final : public Component {
 public:
  explicit Debug_Setting(Object& popup) : panel(popup) {}

  void Click() { OpenDebugPanel(); }
  /// At most `v` frames a second are drawn; 0 or less sets no cap.
  void SetFPS(int v);
  /// Shows the popup, or hides it.
  void Setting2();

  Ref<Object> panel;
  Ref<Object> setting2;
  bool on = false;
  Ref<Label> vsync;

 private:
  void OnCreate() override;
};

/// The level bar's gear: the frame rates, and the vertical sync. Its object is there only in debug mode.
class Debug_Setting_Game final : public Component {
 public:
  Debug_Setting_Game(Object& popup, Label& vsync_label) : panel(popup), vsync(vsync_label) {}

  /// Shows the popup, or hides it.
  void Click();
  void SetFPS(int v);

  bool on = false;
  Ref<Object> panel;
  Ref<Label> vsync;

 private:
  void OnCreate() override;
};

/// "FPS 60": the frames that the game makes in a second of the wall clock. Only in debug mode.
class FPSText final : public Component {
 public:
  explicit FPSText(Label& label) : text(label) {}

  Ref<Label> text;
  /// Seconds of the wall clock.
  double beforeTime = 0;
  int frameCount = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool counting_ = false;
};

/// How many effects run on the board, and how many of them explode. Only in debug mode, and only on a board.
class UI_SkillCount final : public Component {
 public:
  UI_SkillCount(Label& count, Label& explosive) : text(count), text2(explosive) {}

  Ref<Developer> develop;
  Ref<Label> text;
  Ref<Label> text2;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

/// A label of `size` with an `FPSText`, in the middle of `parent`; place it as it suits the scene.
FPSText& AddFrameRate(Object& parent, float size = 34);
/// Two labels of `size`, one above the other, with a `UI_SkillCount`, in the middle of `parent`.
UI_SkillCount& AddSkillCounts(Object& parent, float size = 40);

/// The editor's way home: the fish-tank home, at once.
class Test1Scene_BackMain final : public Component {
 public:
  void BackScene();
};

}  // namespace tilva
