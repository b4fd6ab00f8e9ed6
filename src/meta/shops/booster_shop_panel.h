#pragma once

#include <array>

#include "foundation/panels/panel.h"
#include "foundation/rewards/reward_types.h"

namespace tilva {

class BuySkillPanel;
class Label;
class Sprite;

/// One of the booster shop's three packs.
class BuyPropsSkillItem final : public Component {
 public:
  /// Every booster has the prices of this row of `DataPropsCoin`.
  static constexpr char kPriceRow[] = "Reward044";

  BuyPropsSkillItem(BuySkillPanel& panel, int index);

  void Init(RewardType type);
  void ClickBuy();

 private:
  int Count() const { return 3 * (index + 1); }

  Ref<BuySkillPanel> buySkillPanel;
  int index;
  Ref<Sprite> image;
  Ref<Label> texts;
  Ref<Label> countText;
  /// The price.
  int neetCoin = 0;
};

/// The booster shop: sells the booster whose reward type is its argument, for coins.
class BuySkillPanel final : public MyUIBase {
 public:
  /// While it is open.
  static inline Ref<BuySkillPanel> instance;

  void Show(const PanelArgs& args) override;
  void Close() override;
  void Back() override;

  /// Redraws the player's coins.
  void resjb();
  /// Gives `count` of the booster on sale.
  void Buy(int count);

 private:
  void BuildView() override;
  void Describe();

  RewardType rewardType = RewardType::Reward01;
  Ref<Label> jb;
  std::array<Ref<BuyPropsSkillItem>, 3> buyPropsSkillItems;
  Ref<Label> title_;
  Ref<Sprite> picture_;
  Ref<Label> use_;
};

}  // namespace tilva
