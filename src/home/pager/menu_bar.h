#pragma once

#include <array>

#include "engine/core/signal.h"
#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class UIMoveAnimation;

inline constexpr int kPageCount = 5;
inline constexpr float kMenuHeight = 200;

/// One button of the menu bar. When selected, its icon grows and rises to make room for its name.
class MenuButton final : public Buttons {
 public:
  static MenuButton& Build(Object& bar, int index);

  void click();
  void Selectted();
  void Uncheck();
  void Play(float speed, float start);
  void ShowOrHideText(bool show);

  /// Its place in the bar, from the left.
  int index = 0;
  Signal<int> onClick;
  Ref<UIMoveAnimation> uIMoveAnimation;

 private:
  Ref<Label> nam;
  Ref<Object> image;
  Ref<Animator> animator;
};

/// The bar at the bottom of the home, whose raised block marks the current page.
class MenuBarAnimation final : public Component {
 public:
  static MenuBarAnimation& Build(Object& object);

  /// Selects a button, unless it is selected.
  void SetIndex(int button);
  void DirectSetIndex(int button);
  int index() const { return index_; }

  /// The button that stands for `button` when there are no team pages; else `button`.
  static int ShownButton(int button);

  std::array<Ref<MenuButton>, kPageCount> buttons;
  std::array<Ref<UIMoveAnimation>, kPageCount - 1> lines;
  Ref<UIMoveAnimation> block;

 private:
  void OnCreate() override;
  void OnStart() override;

  void IndexChange(int button, int dir);
  void HideTeamButtons();
  void MakeRoomFor(int button);

  int index_ = 2;
};

}  // namespace tilva
