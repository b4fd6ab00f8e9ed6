#pragma once

#include <vector>

#include "foundation/panels/panel.h"
#include "foundation/text/language.h"

namespace tilva {

class Button;

/// The language chooser. Saving starts the game again from its splash, so that every panel is made afresh.
class LanguagePanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;

  void Choose(DataLangaugeType language);
  void SaveClick();

 private:
  /// One row of the list.
  struct LanguageItem {
    DataLangaugeType type;
    Ref<Object> row;
    Ref<Object> mark;
  };

  void BuildView() override;
  /// One a frame, as a name that must be set after all, should its pictures not do, has a font to load.
  Sequence MakeRows();
  /// Keeps the row of the language in use in view while the rows are being made, so that the player sees it.
  void ShowCurrentRow();

  Ref<Object> contenc;
  std::vector<LanguageItem> languageItems;
  Ref<Button> save_;
  /// The pending choice.
  DataLangaugeType type = DataLangaugeType::English;
  bool follow_current_ = true;
};

}  // namespace tilva
