#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/services/images.h"
#include "platform/graphics/convex_outline.h"

namespace tilva {

/// Pixels as the graphics card wants them. Their alpha is premultiplied, so that filtering leaves no dark
/// fringe, and a rim repeats the outermost ones, so that it never picks up a neighbour in the atlas.
class Texels {
 public:
  static constexpr int kRim = 1;
  static constexpr int kBytesEach = 4;
  /// More would cost the driver more triangles than the pixels that they spare.
  static constexpr std::size_t kOutlineCorners = 8;

  explicit Texels(const Bitmap& bitmap);

  /// The same picture at half the size, rounded up.
  Texels Halved() const;

  /// Without the rim.
  Vec2i size() const { return size_; }
  Vec2i size_with_rim() const { return size_ + 2 * kRim; }
  /// With the rim, top row first.
  const std::uint8_t* bytes() const { return bytes_.data(); }
  int bytes_per_row() const { return size_with_rim().x * kBytesEach; }
  /// Whether no texel lets anything through.
  bool is_opaque() const { return is_opaque_; }
  /// In texels from the top left corner: the smallest rectangle that all texels that are not clear lie in.
  /// Empty if all are clear.
  Rect shown() const { return shown_; }
  /// In texels from the top left corner: a convex polygon of at most `kOutlineCorners` corners that all
  /// texels that are not clear lie in. Empty if all are clear.
  const Outline& outline() const { return outline_; }
  /// In texels from the top left corner: a rectangle of opaque texels round the middle, as wide as the middle
  /// row allows and then as high as it can be. Empty if the middle texel lets something through.
  Rect opaque() const { return opaque_; }

 private:
  explicit Texels(Vec2i size);

  std::size_t Offset(int x, int y) const { return (y + kRim) * bytes_per_row() + (x + kRim) * kBytesEach; }
  void FillRim();
  /// Finds `shown_` and `outline_`.
  void FindShown();
  /// Finds `opaque_`.
  void FindOpaque();

  Vec2i size_;
  std::vector<std::uint8_t> bytes_;
  bool is_opaque_ = true;
  Rect shown_;
  Outline outline_;
  Rect opaque_;
};

}  // namespace tilva
