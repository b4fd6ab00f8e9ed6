#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/services/images.h"

namespace tilva {

enum class TextAlign { kLeft, kCentre, kRight };

/// How a text looks. Lengths are in art units: pixels on a canvas, hundredths of a cell in the world.
struct TextStyle {
  float size = 48;
  Color color = kWhite;
  Color outline = kClear;
  /// How far the outline reaches beyond the letters.
  float outline_width = 0;
  TextAlign align = TextAlign::kCentre;
  /// Whether it breaks into lines at its box. A line feed always breaks.
  bool wraps = false;
  /// Whether <color=#rrggbb>...</color> and <size=40>...</size> are obeyed. Never for what a player wrote.
  bool markup = false;

  bool operator==(const TextStyle&) const = default;
};

/// A text, ready to be set.
struct TextBlock {
  std::string text;
  TextStyle style;
  /// Multiplies every size of the style and the markup, to make the text fit.
  float shrink = 1;
  /// The width to break lines at, or 0. A word that is longer is not broken, and makes the block wider.
  float wrap_width = 0;
};

/// Shapes and draws text in any script. Bytes that are not UTF-8 show as replacement marks.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  /// The size of the block's lines, without the outline.
  virtual Vec2 Measure(const TextBlock& block) = 0;
  /// The block in the middle of a bitmap, with equal room on opposite sides for outline and overhangs.
  virtual Bitmap Rasterise(const TextBlock& block, float pixels_per_unit) = 0;
};

}  // namespace tilva
