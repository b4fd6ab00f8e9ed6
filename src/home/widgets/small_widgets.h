#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace tilva {

class Label;
class Sprite;

/// A row of tabs, of which the selected one has its own colour.
class UI_Menu final : public Component {
 public:
  void Click(int id);

  /// That of the selected tab, and that of the others.
  Color colors[2];
  std::vector<Ref<Sprite>> buttons;
  int selected = 0;
  Callback<void(int)> selectRaido;
};

/// Shows its object for a while.
class UI_loading final : public Component {
 public:
  void Play(float seconds);

 private:
  void OnUpdate() override;

  float timer = 0;
};

/// Shows how many frames the game runs in a second of real time.
class ShowFPS final : public Component {
 public:
  explicit ShowFPS(Ref<Label> text) : FPSTEXT(text) {}

 private:
  void OnEnable() override;
  void OnUpdate() override;

  Ref<Label> FPSTEXT;
  double f_LastInterval = 0;
  int i_Frames = 0;
};

/// Keeps its object on the home's main page, wherever that is swiped.
class FollowPage final : public Component {
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Object> page;
};

/// Turns its object for ever.
class TZZ_Rotation final : public Component {
 public:
  /// Turns a second, counter-clockwise.
  float speed = .3f;

 private:
  void OnUpdate() override;
};

}  // namespace tilva
