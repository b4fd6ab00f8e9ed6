// How the pager follows the finger, and which page it settles on.

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/player/configuration.h"
#include "home/pager/mover.h"
#include "home/pager/pages.h"

namespace tilva {
namespace {

/// A press that moves no further, in the window's own pixels, is a tap.
constexpr float kDeadZonePixels = 30;
/// The pointer's travel over two frames, times (not by) the frame time, above which a release is a flick.
constexpr float kFlickSpeed = 6;

/// From one shown button of the menu bar to the next.
int ButtonStride() { return Configuration::teamMode ? 1 : 2; }

}  // namespace

void Pages::Press() {
  beforeMousePositionSpeed = beforeMousePositionSpeed2 = input().pointer();
  // A refused press counts as decided, so it stays refused even if the lock ends while it is held.
  detectionMouseMoveDirection = IsLocked();
  if (IsLocked()) return;
  beforeMousePosition = input().pointer();
  beforeSliderPosition = sliderPosition->LocalPosition();
  SetListsScrolling(true);
}

void Pages::DecideDirection() {
  const Vec2 travel = input().pointer() - beforeMousePosition;
  if (glm::length(travel) * PixelScale() <= kDeadZonePixels) return;
  detectionMouseMoveDirection = true;
  if (std::abs(travel.x) <= std::abs(travel.y)) return;
  slider = true;
  beforeMousePosition = input().pointer();
  beforeBlockPosition = bar->block->object().LocalPosition();
  bar->block->SetEnabled(false);
  SetListsScrolling(false);
}

void Pages::Drag() {
  const float travel =
      (input().pointer().x - beforeMousePosition.x) * Canvas::kReferenceSize.y / ScreenSize().y;
  const float block_travel =
      Configuration::teamMode ? 0 : -travel / PageWidth() * ButtonStride() * kMenuPitch;
  sliderPosition->SetLocalPosition(beforeSliderPosition + Vec2(travel, 0));
  bar->block->object().SetLocalPosition(beforeBlockPosition + Vec2(block_travel, 0));
  SliderMove(true);
  beforeMousePositionSpeed2 = std::exchange(beforeMousePositionSpeed, input().pointer());
}

void Pages::Release() {
  if (slider) {
    // A swipe that a panel or a lock has cut short goes back to the page that it began on.
    SettleOn(IsLocked() ? GetIndeInPages(index) : ChooseButton());
    SetListsScrolling(true);
  }
  slider = false;
  pageMoveing = true;
  SliderMove(false);
}

int Pages::NearestButton() const {
  const auto distance = [this](int button) {
    return std::abs(sliderPosition->LocalPosition().x - SliderX(GetIndeInPages(button)));
  };
  int nearest = GetIndeInPages(index);
  for (int button = 0; button < kPageCount; button += ButtonStride()) {
    if (distance(button) < distance(nearest)) nearest = button;
  }
  return nearest;
}

int Pages::ChooseButton() const {
  const int nearest = NearestButton();
  const float speed = (input().pointer().x - beforeMousePositionSpeed2.x) * kFrameSeconds;
  if (GetIndeInPages(nearest) != index || std::abs(speed) <= kFlickSpeed) return nearest;
  return std::clamp(nearest + (speed > 0 ? -ButtonStride() : ButtonStride()), 0, kPageCount - 1);
}

void Pages::SettleOn(int button) {
  if (GetIndeInPages(button) != index) GoTo(GetIndeInPages(button));
  sliderPosition->SetLocalPosition({SliderX(index), 0});
  bar->block->SetTargetPosition(MenuBarAnimation::ShownButton(button));
}

}  // namespace tilva
