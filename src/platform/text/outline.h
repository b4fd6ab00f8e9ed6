#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tilva {

/// The coverage of a shape grown by `radius` pixels all round: what a round pen of that radius drawn along
/// its edges would cover besides the shape itself, with soft edges. `coverage` has a byte a pixel, in rows
/// `stride` bytes apart; the answer has rows `width` bytes apart.
///
/// It takes the place of stroking the outlines of a text's glyphs, which is by far the costliest part of
/// rasterising an outlined text: each glyph's flattened curves make a polygon of many overlapping pieces.
std::vector<std::uint8_t> Grown(std::span<const std::uint8_t> coverage, int width, int height, int stride,
                                float radius);

}  // namespace tilva
