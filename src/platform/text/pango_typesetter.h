#pragma once

#include "engine/services/typesetter.h"

namespace tilva {

/// Sets text with Pango in Quicksand Bold, and in Noto or WenQuanYi for the scripts that it lacks. Sizes do
/// not depend on the display, nor on the resolution that a text is rasterised at.
class PangoTypesetter final : public Typesetter {
 public:
  Vec2 Measure(const TextBlock& block) override;
  Bitmap Rasterise(const TextBlock& block, float pixels_per_unit) override;
};

}  // namespace tilva
