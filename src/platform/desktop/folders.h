#pragma once

#include <string>
#include <vector>

namespace tilva {

/// The packaged files, found from the running program's own place.
std::string ContentFolder();
/// `first`, unless it is empty, and then the packaged files.
std::vector<std::string> ContentFolders(const std::string& first);
/// The game's own folders under the XDG data and config folders.
std::string DefaultDataFolder();
std::string ConfigFolder();

}  // namespace tilva
