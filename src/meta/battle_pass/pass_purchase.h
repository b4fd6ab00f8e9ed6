#pragma once

#include <string>

#include "foundation/panels/panel.h"
#include "home/buttons.h"

namespace tilva {

class Label;

/// Gives the VIP rewards of the season to a player who has paid for them, in any scene.
void GrantVipPass();

/// A button that buys a product as the shop does, so that what it holds is presented afterwards.
class BuyButton final : public Buttons {
 public:
  void clickPay(const std::string& product_key);
};

/// Offers the season's VIP pass.
class PassBuyPanel final : public MyUIBase {
 public:
  static inline Ref<PassBuyPanel> self;

  void ClickBuy();

 private:
  void OnCreate() override { self = this; }
  void OnEnable() override { speed = 0; }
  void OnUpdate() override;
  void BuildView() override;

  Ref<Label> timeText;
  /// Seconds until the clock is written.
  float speed = 0;
};

}  // namespace tilva
