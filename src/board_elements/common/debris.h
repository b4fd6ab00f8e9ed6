#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tilva {

/// What a piece is made of, as the colour of the bits that come off it.
namespace material {
inline constexpr Color kWood = Color::Hex(0xe09a4e);
inline constexpr Color kStone = Color::Hex(0xa9b6c4);
inline constexpr Color kSteel = Color::Hex(0xc3d2ea);
inline constexpr Color kBrass = Color::Hex(0xffc83d);
inline constexpr Color kClay = Color::Hex(0xe57a3f);
inline constexpr Color kChina = Color::Hex(0xfffaf0);
inline constexpr Color kIce = Color::Hex(0xcdf1ff);
inline constexpr Color kSand = Color::Hex(0xefca84);
inline constexpr Color kLeaf = Color::Hex(0x6fd05a);
inline constexpr Color kLilac = Color::Hex(0xc98af0);
inline constexpr Color kPink = Color::Hex(0xff8fb4);
inline constexpr Color kTeal = Color::Hex(0x35cdbf);
inline constexpr Color kOrange = Color::Hex(0xff9a2b);
inline constexpr Color kNavy = Color::Hex(0x4a62c4);
}  // namespace material

/// A few bits, for a hit that the piece survives.
void ShowChips(Vec2 position, Color material);
/// A cloud of bits and bubbles, for the end of a piece that is `width` squares across.
void ShowBreaking(Vec2 position, Color material, int width = 1);
/// Round drops instead of bits, for what is soft or liquid.
void ShowSplash(Vec2 position, Color material);
void ShowSparkles(Vec2 position, Color tint = kWhite);

}  // namespace tilva
