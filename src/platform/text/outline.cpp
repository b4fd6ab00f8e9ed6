#include "platform/text/outline.h"

#include <algorithm>
#include <cmath>

namespace tilva {
namespace {

/// Weights are out of this, so that a product fits a byte after a shift.
constexpr int kWhole = 256;

/// Each pixel of `to` takes the greater of its own and that of `from`, weighted.
// Vectorised, this is most of the work: a dozen to a hundred passes over every pixel.
[[gnu::optimize("tree-vectorize", "vect-cost-model=dynamic")]] void TakeGreater(
    const std::uint8_t* __restrict from, std::uint8_t* __restrict to, int count, int weight) {
  if (weight == kWhole) {
    for (int x = 0; x < count; ++x) to[x] = std::max(to[x], from[x]);
  } else {
    for (int x = 0; x < count; ++x)
      to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight / kWhole));
  }
}

}  // namespace

std::vector<std::uint8_t> Grown(std::span<const std::uint8_t> coverage, int width, int height, int stride,
                                float radius) {
  std::vector<std::uint8_t> grown(static_cast<std::size_t>(width) * height);
  // A pixel whose middle lies half a pixel beyond the pen's edge still takes some of it.
  const int reach = static_cast<int>(std::ceil(radius + .5f));
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const float share =
          std::clamp(radius + .5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
      const int weight = static_cast<int>(std::lround(share * kWhole));
      if (weight == 0) continue;
      // The pixel (x, y) takes from (x + dx, y + dy), where that lies inside.
      const int left = std::max(0, -dx), right = std::min(width, width - dx);
      if (left >= right) continue;
      for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
        TakeGreater(coverage.data() + static_cast<std::ptrdiff_t>(y + dy) * stride + left + dx,
                    grown.data() + static_cast<std::ptrdiff_t>(y) * width + left, right - left, weight);
      }
    }
  }
  return grown;
}

}  // namespace tilva
