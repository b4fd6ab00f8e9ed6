#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

/// Fits the prototype's layout, drawn for a 750 by 1334 screen, to the screen that there is, once.
class InitUIScale final : public Component {
 public:
  static constexpr Vec2 kDesign{750, 1334};
  /// Of the screen's height.
  static constexpr float kTopBandShare = .1572922f;

  /// Scales by the width alone, or by width and height; places by both.
  static void SetPositionAndSizeForScreen(Object& rect, Vec2 screen);
  static void SetPositionAndSizeForScreen2(Object& rect, Vec2 screen);

  Ref<Object> Page_2, Page_1, Page0, Page1, Page2;
  Ref<Object> BG_top_2, BG_top_1, BG_top1, BG_top2;
  std::vector<Ref<Object>> rectsBGtop;
  Ref<Object> NowAreas, CastleManager, DownImageAndButton, AreasManager, LeaderboardContent, SettingsContent;
  std::vector<Ref<Object>> MainButtons;

 private:
  void OnStart() override;
};

/// Has the canvas keep its width on a screen narrower than the design's, and its height otherwise.
class AutoCheckScreen final : public Component {
 public:
  static constexpr float kDesignShape = 750.f / 1334;

 private:
  void OnStart() override;
};

}  // namespace tilva
