#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class TextInput;

/// Asks for the player's name.
class InputNamePanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;

  /// A name that is too long keeps the panel open; an empty one changes nothing.
  void ClickContinue();

 private:
  void BuildView() override;

  Ref<TextInput> inputField;
};

/// Asks for the player's name on the leaderboard.
class PhbNamePanel final : public MyUIBase {
 public:
  void ClickSave();

 private:
  void BuildView() override;

  Ref<TextInput> tMP1;
};

}  // namespace tilva
