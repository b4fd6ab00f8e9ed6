#pragma once

#include <vector>

#include "engine/core/game_static.h"
#include "engine/core/signal.h"
#include "foundation/panels/panel.h"

namespace tilva {

class Label;
class Sprite;

/// One row of the fish-coin shop; it is locked below its level.
class FishBuyItem final : public Component {
 public:
  /// Furnishes its object.
  FishBuyItem(int i, int coinCount, int open_level);

  /// Asks the player to confirm.
  void Click();

 private:
  int i;
  int coinCount;
};

/// The tab hub's page that sells fish for fish coins. They are only counted: no tank shows them.
class BuyFishPanel final : public Component {
 public:
  static inline Ref<BuyFishPanel> action;

  /// Furnishes its object.
  BuyFishPanel();

  /// Shows the stored fish coins.
  void shuxin();
  void WarnText();
  void closemap();
  void CLickMask1();
  /// The guided tap on the first row.
  void CLickMask2();

  /// Takes the hub to one of its tabs.
  Callback<void(int)> show_hub_tab;
  /// The guide's mask over the first row, if the hub shows one.
  Ref<Object> mask2;

 private:
  void OnStart() override;

  std::vector<Ref<FishBuyItem>> yuBuyItems;
  Ref<Label> fishCountText;
  Ref<Object> warnText;
};

/// Confirms a purchase of the fish-coin shop. Its arguments are a picture's name, the price and the row.
class BuyFishWarnPanel final : public MyUIBase {
 public:
  /// For the hub's top bar.
  static inline Signal<>& fish_bought = GameStatic<Signal<>>();
  static inline Signal<>& closed = GameStatic<Signal<>>();

  void Show(const PanelArgs& args) override;
  void Close() override;
  void ClickBuy();

 private:
  void BuildView() override;
  void Purchase();

  Ref<Sprite> image;
  Ref<Label> countText;
  Ref<Object> warnText;
  /// The price.
  int count = 0;
  int index = 0;
};

}  // namespace tilva
