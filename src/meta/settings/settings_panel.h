#pragma once

#include <string>
#include <string_view>

#include "foundation/panels/panel.h"

namespace tilva {

/// The tab hub's settings: music and sound, a mail to support, the language, and two hidden debug buttons.
class SettingPanel final : public MyUIBase {
 public:
  static inline Ref<SettingPanel> action;
  /// Taps of the hidden spot after which it shows the debug buttons.
  static constexpr int kHiddenTaps = 10;

  void Show(const PanelArgs& args) override;
  void ClickE();
  void ClickS();
  void ClickUs();
  static std::string MyEscapeURL(std::string_view url);
  void ClickLanguage();
  void gmdebug1();
  void debugkai() { SetDebug("1"); }
  void debugkai1() { SetDebug("0"); }

  Ref<Object> pausedERed;
  Ref<Object> pausedSRed;
  Ref<Object> Obj1, Obj2;
  int gmindex = 0;

 private:
  void BuildView() override;
  void SetDebug(std::string_view value);
};

}  // namespace tilva
