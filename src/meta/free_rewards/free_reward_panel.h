#pragma once

#include <array>
#include <string>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class Sprite;

/// A chain of five rewards, each for a video, with a wait between one and the next.
class FreeRewardPanel final : public MyUIBase {
 public:
  /// With a step's number it is both that step's video placement and its product.
  static constexpr char kPlacement[] = "FreeReward";

  void Show(const PanelArgs& args) override;
  using MyUIBase::Click;
  void Click(int step);
  void Reward(const std::string& key);

 private:
  struct Step {
    Ref<Sprite> card;
    Ref<Object> bt;
    Ref<Object> freeText;
    Ref<Label> freeTimeText;
    Ref<Object> taken;
    Ref<Object> locked;
  };

  void BuildView() override;
  Sequence Wait();
  /// `seconds` are those to wait still; below 0 there is no wait.
  void Refresh(long long seconds);

  std::array<Step, 5> steps_;
  Ref<Object> timeObj_No;
  Ref<Object> wait_note_;
  /// Presses are accepted.
  bool click = false;
  Ref<RunningSequence> waiting_;
};

}  // namespace tilva
