#pragma once

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

/// Joins each of `items` with those that overlap it or go on from it along `axis` (0 or 1) and span the same
/// across it, to within `tolerance`, so that fewer and larger rectangles cover the same. `rect_of` gives an
/// item's rectangle, as a reference that may be changed, and `join(into, from)` adds anything else that an
/// item holds, or returns false to keep the two apart.
template <class Item, class RectOf, class Join>
void JoinAlong(int axis, float tolerance, std::vector<Item>& items, RectOf rect_of, Join join) {
  const int across = 1 - axis;
  const auto near = [tolerance](float first, float second) { return std::abs(first - second) < tolerance; };
  // Rectangles that may join come next to each other, so that one pass joins them.
  std::ranges::sort(items, {}, [&](Item& item) {
    const Rect& rect = rect_of(item);
    return std::tuple(rect.min[across], rect.max[across], rect.min[axis]);
  });
  auto joined_end = items.begin();
  for (Item& item : items) {
    const Rect& rect = rect_of(item);
    if (joined_end != items.begin()) {
      Item& last = *(joined_end - 1);
      Rect& last_rect = rect_of(last);
      if (rect.min[axis] < last_rect.max[axis] + tolerance && near(last_rect.min[across], rect.min[across]) &&
          near(last_rect.max[across], rect.max[across]) && join(last, item)) {
        last_rect.max[axis] = std::max(last_rect.max[axis], rect.max[axis]);
        continue;
      }
    }
    *joined_end++ = item;
  }
  items.erase(joined_end, items.end());
}

inline void JoinAlong(int axis, float tolerance, std::vector<Rect>& rects) {
  JoinAlong(
      axis, tolerance, rects, [](Rect& rect) -> Rect& { return rect; },
      [](Rect&, const Rect&) { return true; });
}

}  // namespace tilva
