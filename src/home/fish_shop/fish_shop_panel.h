#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class ScrollView;

/// One row of the fish shop.
class FishShopItem final : public Component {
 public:
  static constexpr Vec2 kSize{820, 220};

  /// Furnishes its object.
  explicit FishShopItem(int fishID);

  void Click();
  void SetPrice(int stars);
  /// Greys it while another row is guided, and undoes that. It can be bought all the same.
  void Hide();
  void SHow();

  Ref<Object> getButton;

 private:
  int fishID;
  int price = 0;
  Ref<Label> priceText;
  Ref<Object> shade_;
};

/// Sells fish for stars. The first is free, and at the player's first visit to the home it is guided.
class FishShopPanel final : public MyUIBase {
 public:
  static inline Ref<FishShopPanel> self;

  void Show(const PanelArgs& args) override;
  void Close() override;
  void Buy(int fishid, int price);

 private:
  void BuildView() override;
  void OnCreate() override { self = this; }

  void UpdateStarText();
  void GuideStart();
  void EndGuide();
  void SetGuided(bool guided);
  void ShowArrow();

  Ref<Label> starText;
  Ref<Object> closeButton;
  Ref<ScrollView> scrollRect;
  std::vector<Ref<FishShopItem>> fishShopItems;
  /// The window and its title, which the guide greys.
  Ref<Object> back;
  Ref<Label> nameText;
  Ref<Object> arrow;
  bool guide = false;
};

/// The main page's two buttons of the tank.
class UI_Main_BuyFishButton final : public Component {
 public:
  static inline Ref<UI_Main_BuyFishButton> self;

  /// Opens the fish shop.
  void Click();
  void clickfishfood();

 private:
  void OnCreate() override { self = this; }
};

}  // namespace tilva
