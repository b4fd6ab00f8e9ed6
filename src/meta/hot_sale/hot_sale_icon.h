#pragma once

#include "engine/core/object.h"

namespace tilva {

class Label;

/// The home's button for one hot sale, with its countdown. It shows only while that sale runs.
class HotIcon final : public Component {
 public:
  /// Gives `slot` the icons of both sales, of which at most one shows.
  static void BuildBoth(Object& slot);

  /// `hotType` is 1 or 2.
  explicit HotIcon(int hotType);

  void Click();

 private:
  void OnEnable() override { StartSequence(CountDown()); }
  Sequence CountDown();
  bool IsOnSale() const;

  int hotType;
  Ref<Label> text;
};

}  // namespace tilva
