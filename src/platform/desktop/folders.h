#pragma once

#include <string>

namespace tilva {

/// The packaged files, found from the running program's own place.
std::string ContentFolder();
/// The game's own folders under the XDG data and config folders.
std::string DefaultDataFolder();
std::string ConfigFolder();

}  // namespace tilva
