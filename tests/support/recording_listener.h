/*
 * Turns the bridge's notifications into short lines in `heard`, in the order they come, and
 * answers its two questions from flags that a test sets beforehand.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/bridge/bridge_listener.h"

namespace tilva {

/// Writes down what the bridge asks of the store and the rewards.
struct RecordingListener final : BridgeListener {
  // The newest one made becomes `current`.
  RecordingListener() { current = this; }

  void ResultPay(const std::string& product_key) override { heard.push_back("grant " + product_key); }
  void ShowBoughtItems(const std::string& product_key) override { heard.push_back("show " + product_key); }
  void VideoCallBack(const std::string& placement) override { heard.push_back("reward " + placement); }
  void OnAdRequested() override { heard.push_back("ad"); }
  bool IsInLevel() const override { return in_level; }
  // Reading the notice uses it up: once set, it gives true a single time, then false until a test
  // sets it again.
  bool TakeOfflineRewardNotice() override { return std::exchange(offline_reward_due, false); }
  void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }

  std::vector<std::string> heard;
  bool in_level = false;
  bool offline_reward_due = false;
};

}  // namespace tilva
