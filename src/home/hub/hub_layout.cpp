/*
 * Computes places and sizes without moving anything: one function spreads the five tabs for a
 * selected page, the other sizes and places the five pages for a screen's shape.
 */
#include "home/hub/hub_layout.h"

#include "home/hub/hub_units.h"

namespace tilva {
namespace {

constexpr float kDesignHeight = 1280;
constexpr float kDesignRatio = .5625f;

}  // namespace

std::array<TabPlace, 5> LayTabs(int page, std::span<const Vec2> slots) {
  constexpr float kHalfSlot = 60, kSlotAndHalf = 180;
  std::array<TabPlace, 5> places;
  for (int i = 0; i < 5; ++i) {
    TabPlace& place = places[i];
    place.button = i;
    const float x = slots[i].x, y = slots[i].y;
    if (i < page) {
      place = {i, {x, y}, .3f, false, x + kHalfSlot};
    } else if (i == page) {
      place = {i, {x + kHalfSlot, y}, .4f, true, {}};
      if (page <= 3) place.separator_x = x + kSlotAndHalf;
    } else {
      // Tabs past the selected one skip a slot: for page 2, tabs 3 and 4 take slots 4 and 5, which
      // is why six slots are needed.
      place = {i, {slots[i + 1].x, y}, .4f, false, {}};
      if (i <= 3) place.separator_x = x + kSlotAndHalf;
    }
  }
  return places;
}

PageLayout LayPages(float ratio) {
  PageLayout layout;
  // Wider screens get wider pages: ratio .75 gives pages of 960, placed at -1920, -960, 0, 960 and
  // 1920, with left_x at -2880 and right_x at 2880.
  if (ratio > kDesignRatio) {
    const float page = ratio * kDesignWidth / kDesignRatio;
    const float strip = 5 * page;
    const float first = page / 2 - strip / 2;
    layout.strip = {strip, kDesignHeight};
    layout.page = {page, ratio * kDesignHeight / kDesignRatio};
    for (int i = 0; i < 5; ++i) layout.page_x[i] = first + static_cast<float>(i) * page;
    layout.left_x = first - page;
    layout.right_x = first + strip;
  } else {
    const float height = kDesignWidth / ratio;
    layout.strip = {5 * kDesignWidth, height};
    layout.page = {kDesignWidth, height};
    for (int i = 0; i < 5; ++i) layout.page_x[i] = static_cast<float>(i - 2) * kDesignWidth;
    layout.left_x = -3 * kDesignWidth;
    layout.right_x = 3 * kDesignWidth;
  }
  return layout;
}

}  // namespace tilva
