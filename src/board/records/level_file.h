#pragma once

#include <string>
#include <string_view>

#include "board/records/level_data.h"

namespace tilva {

/// The folder of the packaged files that holds the levels.
inline constexpr std::string_view kLevelFolder = "tilvalevel";

/// "tilva12.t"
std::string LevelFileName(int level);

std::string EncodeLevel(const LevelData& level);

/// Throws `nrbf::Error` unless the bytes are a level file.
LevelData DecodeLevel(std::string_view bytes);

}  // namespace tilva
