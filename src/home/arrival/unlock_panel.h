#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Sprite;

/// Unlocks the booster whose `PropsSkillType` is its argument, and gives five of it.
class UnlockPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;
  /// In a level, the play panel follows.
  void Close() override;

 private:
  void BuildView() override;

  Ref<Sprite> image;
};

}  // namespace tilva
