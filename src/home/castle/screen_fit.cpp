/*
 * Runs once at start to turn positions and scales drawn for the design size into ones for the real
 * screen, and to choose which side the canvas matches. Positions are read, multiplied and written
 * back, so running it twice on the same objects would move them twice.
 */
#include "home/castle/screen_fit.h"

#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"

namespace tilva {

void InitUIScale::SetPositionAndSizeForScreen(Object& rect, Vec2 screen) {
  const float scale = screen.x / kDesign.x;
  rect.SetScale({scale, scale});
  // On a screen of 1500 by 1334, a rect at (100, 200) goes to (200, 200) and doubles in both
  // directions, so it keeps its shape.
  rect.SetLocalPosition(rect.LocalPosition() * screen / kDesign);
}

void InitUIScale::SetPositionAndSizeForScreen2(Object& rect, Vec2 screen) {
  rect.SetScale(screen / kDesign);
  rect.SetLocalPosition(rect.LocalPosition() * screen / kDesign);
}

void InitUIScale::OnStart() {
  const Vec2 screen = ScreenSize();
  rectsBGtop = {BG_top_2, BG_top_1, BG_top1, BG_top2};
  // Half the screen less half the band: at a height of 1000 the centre lies at 500 - 78.6 = 421.4.
  for (Object* band : rectsBGtop)
    band->SetLocalPosition({0, .5f * screen.y - .5f * kTopBandShare * screen.y});
  for (Object* buttons : MainButtons) SetPositionAndSizeForScreen(*buttons, screen);
  const std::array<Object*, 5> pages{Page_2.get(), Page_1.get(), Page0.get(), Page1.get(), Page2.get()};
  for (int page = 0; page < std::ssize(pages); ++page) {
    // Page0 is third in the array, so it lands at 0 and Page_2 two screen widths to the left.
    pages[page]->SetLocalPosition({static_cast<float>(page - 2) * screen.x, 0});
  }
  NowAreas->SetScale(screen / kDesign);
  SetPositionAndSizeForScreen2(*DownImageAndButton, screen);
  SetPositionAndSizeForScreen2(*CastleManager, screen);
  for (Object* content : {AreasManager.get(), LeaderboardContent.get(), SettingsContent.get()}) {
    SetPositionAndSizeForScreen(*content, screen);
  }
}

void AutoCheckScreen::OnStart() {
  const Vec2 screen = ScreenSize();
  if (auto* canvas = object().Get<Canvas>()) canvas->SetMatch(screen.x / screen.y < kDesignShape ? 0 : 1);
}

}  // namespace tilva
