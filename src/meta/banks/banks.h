#pragma once

#include "foundation/panels/panel.h"
#include "home/buttons.h"

namespace tilva {

class Animator;
class Label;
class Particles;
class ProgressBar;

/// The hub's piggy bank: it fills from wins, and from 4,500 coins it can be bought and broken.
class bk final : public Buttons {
 public:
  static inline Ref<bk> action;
  static constexpr int kBuyableFrom = 4500;
  static constexpr int kFull = 10000;

  /// Furnishes `place`, `kEntrySize` pixels, and adds the widget.
  static bk& Build(Object& place);

  void shuaxin();
  void clickbk();

  Ref<Object> zhufull;
  Ref<Animator> zhuicon;

 private:
  void OnStart() override;
};

/// The piggy bank's panel: how full it is, and its price once it can be bought.
class pigbkPanel final : public MyUIBase {
 public:
  static constexpr char kProduct[] = "buypigbk";

  void Show(const PanelArgs& args) override;
  void initdata();
  void clickbuypig();
  /// After the bank was bought: it is empty.
  void Reward();

  Ref<Label> baifenbi;
  Ref<Object> jiage;
  Ref<Label> text6000;
  Ref<ProgressBar> imgline;
  Ref<Object> nopaytext, paytext;
  float baifenbif = 0;
  int imax = kFull;

 private:
  static constexpr int kFull = bk::kFull;

  void BuildView() override;
  void OnUpdate() override;
};

/// The hub's coin bank, from level 35.
class JingZhuIcon final : public Buttons {
 public:
  static constexpr int kCapacity = 6000;

  static JingZhuIcon& Build(Object& place);

  void Click() override;
  void PlayPar();

  Ref<Label> text;
  Ref<Particles> par;

 private:
  void OnStart() override;
  void Refresh();
};

/// Sells the coin bank's coins.
class BuyJingZhuPanel final : public MyUIBase {
 public:
  static constexpr char kProduct[] = "JingZhu";

  void ClickBuy();
  void ClickUnlock();

  Ref<Label> coinText;
  Ref<Object> unlockObj;

 private:
  void BuildView() override;
};

}  // namespace tilva
