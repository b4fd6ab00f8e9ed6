#pragma once

#include <array>
#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class ScrollView;
class UI_ADItem;

/// The coin shop's products: six bundles and five packs of coins.
struct BuyGoldPanel_Manager {
  static constexpr std::array buyKey{"Shop_box1",  "Shop_box2",  "Shop_box3",  "Shop_box4",
                                     "Shop_box5",  "Shop_box6",  "Shop_Gold1", "Shop_Gold2",
                                     "Shop_Gold3", "Shop_Gold4", "Shop_Gold5"};

  static void Buy(int index);
};

/// The coin shop: products for real money or, where there is no store, offers for videos.
class BuyGoldPanel final : public MyUIBase {
 public:
  void Show(const PanelArgs& args) override;

  /// The first bundle can be bought once; after that the others close up.
  void UpdateBox1();

 private:
  void BuildView() override;
  void BuildProducts(Object& content);
  void ShowCoins();

  Ref<ScrollView> buy;
  Ref<ScrollView> ad;
  std::vector<Ref<UI_ADItem>> adItems;
  Ref<Object> nodes;
  Ref<Object> box1;
  Ref<Object> offers_;
  Ref<Object> awning_;
  Ref<Label> coins_;
};

}  // namespace tilva
