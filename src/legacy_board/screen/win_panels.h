#pragma once

#include <array>

#include "engine/core/game_static.h"
#include "foundation/panels/panel.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
class Label;
}  // namespace tilva

namespace tilva::legacy {

/// The older board's own panel of a won level: stars, score, coins that can be doubled by a video, the coins
/// and stars flying home, and then the next step of the game.
class qelWinPanel final : public MyUIBase {
 public:
  static inline int& winCount = GameStatic(0);
  static constexpr int kStars = 3;
  static constexpr int kPiggyCoins = 100;

  void Show(const PanelArgs& args) override;
  void Click() override;
  void Close() override;
  void Back() override { Close(); }
  void ClickAds();
  /// The double-coins video was watched.
  void Reward();
  void StarClose() { Close(); }
  void ClickStarBox();
  int GetFishCount() const { return 1; }
  void FlyFish() {}

  std::array<Ref<Object>, kStars> stars, flyStars;
  Ref<Label> scoreText, coinText, addCoinText, addaddCoinText;
  Ref<Object> topCoinObj, coinTargetObj, coinObj, coinPrefab;
  Ref<Object> btAdObj, btObj, closeBtObj, hand, boxObj;
  Ref<Animator> zhuani;
  int starCount = kStars;

 private:
  /// What was stored as the panel showed; nothing is, when it goes straight to the map.
  bool paid_ = false;
  int piggy_before_ = 0;

  void BuildView() override;
  /// Stores what the win gives: the coins, fish coins, the star, the chest's stars, the piggy's coins and the
  /// keys.
  void Pay(int coin);
  void add200zhu();
  void FlyCoin(int coin);
  void FlyStar();
  void CollectKeys();
  Sequence PopStar(int i);
  /// The score, swollen as the panel opens, settles.
  void SettleScore();
  Sequence FlyCoinIE(int i, bool last);
  Sequence FlyStarIE(int i, bool last);
  Sequence IEClose();
  Sequence zysound();
  bool ChestFull() const;
};

/// Tells that the time of a timed level is up, and goes on to the win.
class TimewinPanel final : public MyUIBase {
 public:
  void clickcontinues();

 private:
  void BuildView() override;
};

}  // namespace tilva::legacy
