#pragma once

#include <optional>
#include <string_view>

#include "engine/core/component.h"

namespace tilva {

class ProgressBar;

/// A screen of the phone side, which covers the whole game. Back leaves it unfinished.
class PhoneScreen : public Component {
 public:
  /// Whether the player bought, or watched to the end; empty until that is decided.
  std::optional<bool> finished() const { return finished_; }

 protected:
  PhoneScreen();

  void End(bool finished);
  void OnUpdate() override;

 private:
  std::optional<bool> finished_;
};

/// Asks whether to buy a product, shows what it holds, and takes no money.
class TestStoreSheet final : public PhoneScreen {
 public:
  TestStoreSheet(std::string_view product_key, std::string_view name, std::string_view price);
};

/// Stands in for a video, an interstitial or the phone's share sheet for a few seconds.
class PlaceholderAd final : public PhoneScreen {
 public:
  /// Under a picture, the title and the caption; an advertisement's unless others are given.
  PlaceholderAd(float seconds, std::string_view caption, std::string_view title = {},
                std::string_view picture = "ui/video");

 private:
  void OnUpdate() override;

  float seconds_;
  double end_time_;
  Ref<ProgressBar> bar_;
};

}  // namespace tilva
