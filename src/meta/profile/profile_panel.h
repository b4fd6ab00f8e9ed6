#pragma once

#include <array>
#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class Sprite;

/// The profile editor: an avatar and a frame, which are kept only when saved.
class EditProfilePanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  void Back() override;

  void ClickIconButton(int value);
  void ClickFrameButton(int value);
  void SelectedMenu(int id);
  void ClickSetNameButton();
  void Save();
  void UpdateName();

 private:
  /// A tab: its button, its page of pictures, and the mark on each.
  struct Tab {
    Ref<Object> button;
    Ref<Object> page;
    std::vector<Ref<Object>> hooks;
  };

  void BuildView() override;
  void ShowChoice();

  /// The avatars, and the frames.
  std::array<Tab, 2> tabs_;
  Ref<Label> nameText;
  Ref<Sprite> iconImage;
  Ref<Sprite> frameImage;
  Ref<Object> saveButton;
  /// In the place of `saveButton` while that is hidden.
  Ref<Object> choiceHint;
  int icon = 0;
  int frame = 0;
  int beforeIcon = 0;
  int beforeFrame = 0;
};

/// A chooser of team logos.
class ChooseLogoPanel final : public MyUIBase {
 public:
  void ClickButton(int logo);

  /// The chosen logo, or -1.
  int id = -1;

 private:
  void BuildView() override;
};

}  // namespace tilva
