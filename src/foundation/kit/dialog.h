#pragma once

#include "foundation/kit/kit.h"
#include "foundation/panels/panel.h"
#include "foundation/text/text.h"

namespace tilva::kit {

/// What lies behind a panel. All but `kNone` keep touches from the scene.
enum class Backdrop { kDim, kDark, kClear, kNone };

/// The content of a panel that lays itself out over the whole screen. It sets the panel's `bg` and `rect`.
class Sheet : public Box {
 public:
  explicit Sheet(MyUIBase& panel, Backdrop backdrop = Backdrop::kDim);
};

/// A cream window in a gold frame, in the middle of a `Sheet`. Its title covers the top 90 of its height.
class Dialog : public Box {
 public:
  Dialog(MyUIBase& panel, std::string_view title, Vec2 size, Backdrop backdrop = Backdrop::kDim);

  tilva::Label& title() const { return *title_; }

  /// The red button "close" in its corner; it calls the panel's `Close` unless given another action.
  Widget<ButtonAnimation> CloseButton(Callback<> action = {}) const;

 private:
  MyUIBase* panel_;
  tilva::Label* title_;
};

}  // namespace tilva::kit
