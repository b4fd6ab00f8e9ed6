#pragma once

#include <vector>

#include "foundation/panels/panel.h"

namespace tilva {

/// One day of the calendar: its rewards, or the tick once they are taken.
class DayObjInit final : public Component {
 public:
  /// Its object is the day's card; `index` counts from 0.
  explicit DayObjInit(int index);

  void SetTaken(bool taken);
  /// It has just been taken.
  void CheckIsSign();
  bool HasSeveralRewards() const { return several_rewards_; }

 private:
  Ref<Object> rewards_;
  Ref<Object> OKobj;
  bool several_rewards_ = false;
};

/// The daily sign-in: today's reward, or a larger one for a video.
class SignDayPanel final : public MyUIBase {
 public:
  static constexpr char kPlacement[] = "SignDayVideo";

  void Show(const PanelArgs& args) override;

  void ClickSignBtn();
  void ClickAdsSignBtn();
  /// The video has been watched.
  void AdsSignBtnReward();

 private:
  void BuildView() override;
  void InitSignBtn();
  /// The product is `prefix` and the day.
  void Take(std::string_view prefix, bool for_video);

  std::vector<Ref<DayObjInit>> SignList;
  Ref<Object> SignButton;
  Ref<Object> SignButtonPanelAds;
};

}  // namespace tilva
