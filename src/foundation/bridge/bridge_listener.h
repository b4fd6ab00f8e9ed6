#pragma once

#include <string>

#include "engine/core/component.h"

namespace tilva {

/// What the bridge needs of the game's store and rewards. The purchase dispatcher is the one listener.
class BridgeListener : public Component {
 public:
  static inline Ref<BridgeListener> current;

  /// Grants the items of a product that has been paid for.
  virtual void ResultPay(const std::string& product_key) = 0;
  /// Opens the rewards-received panel on a product's items.
  virtual void ShowBoughtItems(const std::string& product_key) = 0;
  /// Rewards a video that has been watched to its end.
  virtual void VideoCallBack(const std::string& placement) = 0;
  /// A video or an interstitial is about to take the game to the background.
  virtual void OnAdRequested() = 0;

  /// Whether a level of either board is being played.
  virtual bool IsInLevel() const = 0;
  /// Whether to show the offline reward now; true at most once a day.
  virtual bool TakeOfflineRewardNotice() = 0;
};

}  // namespace tilva
