#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// Where one tab of the hub's bar goes when a page is shown: the selected tab takes two slots, and the
/// others close up on either side of it.
struct TabPlace {
  int button = 0;
  Vec2 position{};
  float seconds = 0;
  bool selected = false;
  /// Where the separator to its right goes, if it moves.
  std::optional<float> separator_x;
};

/// The tabs' places for page `page`, from the six slots.
std::array<TabPlace, 5> LayTabs(int page, std::span<const Vec2> slots);

/// The sizes and the places of the hub's pages on a screen `ratio` (width to height) wide.
struct PageLayout {
  Vec2 strip{};
  Vec2 page{};
  std::array<float, 5> page_x{};
  float left_x = 0;
  float right_x = 0;
};

PageLayout LayPages(float ratio);

}  // namespace tilva
