#pragma once

#include <string>
#include <vector>

namespace tilva {

/// The scenes that a game has, which `--scene` may name: the game's own, the makers' and the older board's.
std::vector<std::string> GameSceneNames();

}  // namespace tilva
