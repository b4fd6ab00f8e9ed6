#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/level_data.h"

namespace tilva {

/// Reads the text form of a level (docs/levels.md). Throws `std::runtime_error`, which names the line at
/// fault.
LevelData ParseLevelSource(std::string_view text);

/// The squares that a placed piece covers; the level floor has one that knows every kind (`FootprintOf`).
using FootprintFinder = std::function<std::vector<glm::ivec2>(const BlockDtat&)>;

/// The text form, from which `ParseLevelSource` makes an equal level. `footprint` only improves the picture:
/// with it, the further squares of a large piece show as `+`.
std::string FormatLevelSource(const LevelData& level, const FootprintFinder& footprint = {});

}  // namespace tilva
