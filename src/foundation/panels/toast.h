#pragma once

#include <string>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// A toast: one line of text, its first argument, that shows for a second and fades away.
class qelWarnUI final : public MyUIBase {
 public:
  static constexpr MyUILayer kLayer = MyUILayer::_Mul;

  void Show(const PanelArgs& args) override;

 private:
  void BuildView() override;
  Sequence HideAnim() override;

  Ref<Label> text;
  Ref<Object> rectBack;
};

void ShowToast(const std::string& message);

}  // namespace tilva
