#pragma once

#include <string>

#include "foundation/panels/panel.h"

namespace tilva {

class Label;

/// The window of one of the two hot sales: its picture, its items and its price.
class HotSaleWindow : public MyUIBase {
 protected:
  /// `number` is 1 or 2.
  explicit HotSaleWindow(int number) : number_(number) {}

  int number() const { return number_; }
  std::string ProductKey() const { return "HotSale" + std::to_string(number_); }
  /// Starts to close. True if that is news, and a level's scene is what will be left behind.
  bool CloseOverLevel();

  /// The buy button.
  void Click() override;
  void BuildView() override;

  /// The countdown, on a plate that is hidden at first.
  Ref<Label> timetext;

 private:
  int number_;
};

/// A hot sale, as it is offered from its icon and after a lost level, where the lost-level panel follows it.
class HotGiftPane : public HotSaleWindow {
 public:
  void Close() override;

 protected:
  using HotSaleWindow::HotSaleWindow;
};

/// The first hot sale, which logs a tap after paying.
class HotGift1Pane final : public HotGiftPane {
 public:
  HotGift1Pane() : HotGiftPane(1) {}

  void Click() override;
};

/// The second hot sale, which logs its showing too, and a tap before paying.
class HotGift2Pane final : public HotGiftPane {
 public:
  HotGift2Pane() : HotGiftPane(2) {}

  void Show(const PanelArgs& args) override;
  void Click() override { ClickBuy(); }
  void ClickBuy();
};

/// The older form of a hot sale, with a countdown; in a level the play panel follows it.
class BuyHotSalePanel : public HotSaleWindow {
 public:
  void Close() override;
  void ClickBuy() { Click(); }

 protected:
  using HotSaleWindow::HotSaleWindow;

 private:
  void OnEnable() override { StartSequence(CountDown()); }
  Sequence CountDown();
};

struct BuyHotSale1Panel final : BuyHotSalePanel {
  BuyHotSale1Panel() : BuyHotSalePanel(1) {}
};

struct BuyHotSale2Panel final : BuyHotSalePanel {
  BuyHotSale2Panel() : BuyHotSalePanel(2) {}
};

/// What is left of the running hot sale, as "0:45:00"; empty when it is over.
std::string HotSaleTimeLeft();

}  // namespace tilva
