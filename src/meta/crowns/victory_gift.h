#pragma once

#include <array>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class Sprite;

/// The win streak in the play panel: a bar that moves from the crowns it showed last to those there are now.
class VictoryGift final : public Component {
 public:
  /// Builds the widget on its object.
  VictoryGift();

  void MyStart();

 private:
  void ClickHelp();
  void setdata(int crowns);
  void ShowCount(int crowns);
  Sequence Rise();
  Sequence Fall();

  /// The gifts as they look with none to three crowns.
  std::array<Ref<Object>, 4> iconlist;
  Ref<Sprite> Line;
  Ref<Label> linetext;
};

/// Explains the win streak.
class VictoryGiftPanel final : public MyUIBase {
 private:
  void BuildView() override;
};

}  // namespace tilva
