/*
 * Holds colours as four floats, with the arithmetic to tint and blend them, usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace tilva {

/// A colour with straight alpha; each part runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128 / 255, about .5, and b = 0.
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  constexpr bool operator==(const Color&) const = default;
};

// t is not limited, so a value outside 0 to 1 goes beyond the two colours.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so a blend between it and kWhite changes only the alpha.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace tilva
