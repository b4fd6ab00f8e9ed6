#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tilva {

/// A stretch of text in one look. What is not set comes from the text's style.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;

  bool operator==(const TextRun&) const = default;
};

/// Splits a text at its <color=#rrggbb> (or #rrggbbaa) and <size=40> tags, which may nest. Anything that is
/// not such a tag stays as it is written.
std::vector<TextRun> ParseMarkup(std::string_view text);

}  // namespace tilva
