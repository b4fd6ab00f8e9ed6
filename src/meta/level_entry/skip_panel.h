#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// Skips the pass level, once a day, for coins or a video.
class SkipGKPanel final : public MyUIBase {
 public:
  /// The one that was shown last.
  static inline Ref<SkipGKPanel> aaa;

  void Show(const PanelArgs& args) override;
  /// Shows the level and the skips that are left.
  void astart();

 private:
  void BuildView() override;
  void OnCreate() override;

  /// For coins, and for a video.
  void clickJinbiupdate();
  void clickadsupdate();

  Ref<Label> Level;
  Ref<Label> DayCount;
  Ref<Object> coin_button_;
  Ref<Object> video_button_;
};

}  // namespace tilva
