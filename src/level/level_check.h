#pragma once

#include <functional>
#include <string>

namespace tilva {

struct LevelData;

/// Why a level may not be saved, in the makers' language; empty when it may. Each colour that a placed piece
/// needs but that never drops is told to `warn`. Passing does not show that the level can be won.
std::string SaveDetection(const LevelData& level,
                          const std::function<void(const std::string&)>& warn = nullptr);

/// As above, where `building_map` says whether the editor shows its map of buildings, which lets a level
/// have no other goal. The other form takes that from the level's own buildings.
std::string SaveDetection(const LevelData& level, bool building_map,
                          const std::function<void(const std::string&)>& warn = nullptr);

}  // namespace tilva
