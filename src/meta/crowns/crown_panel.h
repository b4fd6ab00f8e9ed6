#pragma once

#include <array>

#include "foundation/panels/panel.h"

namespace tilva {

class Slider;

/// The hub's view of the win streak: a crown that slides from where it was last seen to where it is now.
class CrownPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;

 private:
  void BuildView() override;

  void Highlight(int crowns);
  void CatchUp();

  Ref<Slider> slider;
  /// The highlights of the three steps.
  std::array<Ref<Object>, 3> backObjs;
};

}  // namespace tilva
