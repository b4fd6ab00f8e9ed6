#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

class Animator;
class Label;

/// The panel of a won level. The win is booked when it is decided, or else as the panel shows; leaving it
/// hands the coins and the star to the home, which grants them.
class WINUIPanel final : public MyUIBase {
 public:
  /// The first one that was shown.
  static inline Ref<WINUIPanel> action;

  void Show(const PanelArgs& args) override;
  void Back() override { clickwincountiue(); }

  /// The video for double coins has been watched.
  void rewardwinads2gold();
  /// The coins that the panel shows and the home will pay.
  int PromisedCoins() const { return firstPlay ? coins_ : 0; }

 private:
  void BuildView() override;
  void PlayStarAnimation();
  void FollowCoinShower();

  /// The coins that the win pays, which are stored for the home at once: a game that is killed from here on
  /// pays them at its next start.
  void SetCoins(int coins);
  /// Shows the badges of the events that counted the win.
  void checkhuodong();
  void ShowButtons();
  void HideButtons();

  void clickwincountiue();
  void clickAdsReward();
  void myhomeclose();

  /// The level had not been won before. Only such a win pays coins.
  bool firstPlay = false;
  int coins_ = 0;

  Ref<Label> title_;
  Ref<Object> starAni;
  Ref<Object> coinItem;
  Ref<Label> AddGoldText;
  Ref<Label> AddGoldTextX2;
  Ref<Label> MyGoldText;
  /// Bumps the coin counter.
  Ref<Animator> getCoin;
  Ref<Object> adsbtn;
  Ref<Object> continuewbtn;
  /// The badges of the festival and of the weekend.
  Ref<Object> jieriobj;
  Ref<Object> zhoumoobj;
};

}  // namespace tilva
