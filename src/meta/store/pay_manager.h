#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_static.h"
#include "foundation/bridge/bridge_listener.h"
#include "foundation/player/level_handover.h"
#include "foundation/rewards/reward_types.h"
#include "foundation/store/store_seams.h"

namespace tilva {

/// Buys products, asks for videos and grants items, for the whole game. The store and the adverts are the
/// bridge's; this decides what a confirmed purchase or a watched video gives.
class PayManager final : public BridgeListener, public MapEntry {
 public:
  static inline Ref<PayManager> instance;
  /// The bridge has started a video or an interstitial, which may pause the app.
  static inline bool& adexit = GameStatic(false);
  /// The legacy board's style of hint, the seconds before one, and whether it skips its booster tutorials.
  static inline int& tiptype = GameStatic(2);
  static inline float& tiptimes = GameStatic(2.f);
  static inline bool& closeguide = GameStatic(false);

  /// Makes it on first use. It lasts the whole game.
  static PayManager& Instance();

  // Purchases.

  /// With `shop`, the rewards-received panel follows outside a level.
  static void Pay(const std::string& product_key, bool shop = false);
  /// Also grants free products, and marks the player as a payer even then.
  void ResultPay(const std::string& product_key) override;

  // Grants.

  static void SendProductList(std::string_view product_key);
  /// `id` is one of `item`.
  static void SendProductID(int id, int count);
  static void Reward(const RewardControl& bundle);
  /// Shows a bundle that has been granted, where the scene has the overlay for it.
  static void RewardAnim(RewardControl bundle);

  // Advertising.

  static bool PD_CanShowVideoAd(std::string_view name);
  static void ShowVideoAd(std::string_view placement);
  /// Gives nothing when what offered the video is gone.
  void VideoCallBack(const std::string& placement) override;
  static void ShowInterstitialAd(GameEndState state);

  // Analytics of the selected level.

  static void EnterGame();
  static void GameWin();
  static void GameLose();

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  void ShowBoughtItems(const std::string& product_key) override;
  void OnAdRequested() override { adexit = true; }
  bool IsInLevel() const override;
  bool TakeOfflineRewardNotice() override;
};

}  // namespace tilva
