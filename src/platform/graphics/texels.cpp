/*
 * Turns a bitmap into premultiplied bytes with a rim, and measures which part of it shows and
 * which is solid. A picture made from a bitmap and one made by halving end in the same order:
 * texels, rim, shown part, opaque part. Both searches read `is_opaque_`, which must be settled
 * first and spares an opaque picture the scans. Coordinates start inside the rim, so -1 and
 * `size_` are rim columns and rows.
 */
#include "platform/graphics/texels.h"

#include <algorithm>

namespace tilva {
namespace {

/// (value * alpha + 127) / 255 to the last bit, without the division, which would take most of the time.
std::uint8_t Premultiplied(int value, int alpha) {
  // For value 200 and alpha 128, product is 25728, and (25728 + 100) >> 8 gives 100, as 25600 /
  // 255 = 100.4 rounds to.
  const int product = value * alpha + 128;
  return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

}  // namespace

// `bytes_` is sized from `size_`, which must therefore stay declared before it. A picture 5 wide
// has rows of (5 + 2) * 4 = 28 bytes, and its first texel lies at byte 28 + 4 = 32.
Texels::Texels(Vec2i size) : size_(size), bytes_(bytes_per_row() * size_with_rim().y) {}

Texels::Texels(const Bitmap& bitmap) : Texels(Vec2i{bitmap.width, bitmap.height}) {
  const std::uint8_t* from = bitmap.pixels.data();
  for (int y = 0; y < size_.y; ++y) {
    std::uint8_t* to = &bytes_[Offset(0, y)];
    for (int x = 0; x < size_.x; ++x, from += kBytesEach, to += kBytesEach) {
      const int alpha = from[3];
      to[0] = Premultiplied(from[0], alpha);
      to[1] = Premultiplied(from[1], alpha);
      to[2] = Premultiplied(from[2], alpha);
      to[3] = alpha;
      is_opaque_ = is_opaque_ && alpha == 255;
    }
  }
  FillRim();
  FindShown();
  FindOpaque();
}

// Averages blocks of two by two texels. Colours are premultiplied already, so a clear texel adds
// nothing to them and no weighing by alpha is needed. A side of 1 stays 1.
Texels Texels::Halved() const {
  Texels half((size_ + 1) / 2);
  // Four solid texels average to (1020 + 2) / 4 = 255, so the half of an opaque picture is opaque
  // too.
  half.is_opaque_ = is_opaque_;
  for (int y = 0; y < half.size_.y; ++y) {
    // On a side of odd length, the last pair ends in the rim.
    const std::uint8_t* upper = &bytes_[Offset(0, 2 * y)];
    const std::uint8_t* lower = upper + bytes_per_row();
    std::uint8_t* to = &half.bytes_[half.Offset(0, y)];
    for (int x = 0; x < half.size_.x; ++x, upper += 2 * kBytesEach, lower += 2 * kBytesEach) {
      for (int part = 0; part < kBytesEach; ++part) {
        *to++ = (upper[part] + upper[part + kBytesEach] + lower[part] + lower[part + kBytesEach] + 2) / 4;
      }
    }
  }
  half.FillRim();
  half.FindShown();
  half.FindOpaque();
  return half;
}

// The sides come first: the rows copied afterwards are taken with their rim texels, which fills
// the four corners.
void Texels::FillRim() {
  for (int y = 0; y < size_.y; ++y) {
    std::copy_n(&bytes_[Offset(0, y)], kBytesEach, &bytes_[Offset(-1, y)]);
    std::copy_n(&bytes_[Offset(size_.x - 1, y)], kBytesEach, &bytes_[Offset(size_.x, y)]);
  }
  std::copy_n(&bytes_[Offset(-1, 0)], bytes_per_row(), &bytes_[Offset(-1, -1)]);
  std::copy_n(&bytes_[Offset(-1, size_.y - 1)], bytes_per_row(), &bytes_[Offset(-1, size_.y)]);
}

void Texels::FindShown() {
  if (is_opaque_) {
    shown_ = {{0, 0}, Vec2(size_)};
    outline_ = {{0, 0}, {size_.x, 0}, Vec2(size_), {0, size_.y}};
    return;
  }
  const auto clear = [this](int x, int y) { return bytes_[Offset(x, y) + 3] == 0; };
  Vec2i least = size_, most{-1, -1};
  std::vector<Vec2> row_ends;
  for (int y = 0; y < size_.y; ++y) {
    // Looking in from either end finds a row's ends without reading what lies between them.
    int left = 0;
    while (left < size_.x && clear(left, y)) ++left;
    if (left == size_.x) continue;
    // This search needs no bound, as the texel at `left` is not clear and stops it.
    int right = size_.x - 1;
    while (clear(right, y)) --right;
    least = glm::min(least, {left, y});
    most = glm::max(most, {right, y});
    // Texels are squares, so their outer edges count: texels 2 to 4 of row 3 give the corners (2,
    // 3), (2, 4), (5, 3) and (5, 4).
    for (const int x : {left, right + 1}) {
      for (const int edge : {y, y + 1}) row_ends.emplace_back(x, edge);
    }
  }
  shown_ = most.x < 0 ? Rect{} : Rect{Vec2(least), Vec2(most + 1)};
  outline_ = Loosened(ConvexHull(std::move(row_ends)), kOutlineCorners);
}

void Texels::FindOpaque() {
  if (is_opaque_) {
    opaque_ = {{0, 0}, Vec2(size_)};
    return;
  }
  const auto solid = [this](int x, int y) { return bytes_[Offset(x, y) + 3] == 255; };
  const Vec2i middle = size_ / 2;
  if (size_.x == 0 || size_.y == 0 || !solid(middle.x, middle.y)) {
    opaque_ = {};
    return;
  }
  // Widens along the middle row first and keeps that width while adding whole rows above and
  // below. `right` and `bottom` are one past the last solid texel.
  int left = middle.x, right = middle.x + 1;
  while (left > 0 && solid(left - 1, middle.y)) --left;
  while (right < size_.x && solid(right, middle.y)) ++right;
  const auto row_is_solid = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!solid(x, y)) return false;
    }
    return true;
  };
  int top = middle.y, bottom = middle.y + 1;
  while (top > 0 && row_is_solid(top - 1)) --top;
  while (bottom < size_.y && row_is_solid(bottom)) ++bottom;
  opaque_ = {Vec2(left, top), Vec2(right, bottom)};
}

}  // namespace tilva
