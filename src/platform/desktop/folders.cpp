/*
 * Works out where the game's files and the player's folders lie, from the running program's path
 * and the environment, anew on each call.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <filesystem>

namespace tilva {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

fs::path XdgFolder(const char* variable, const char* under_home) {
  // An unset variable gives an empty path, which is not absolute, so like a relative one it yields
  // to the folder under HOME.
  const fs::path chosen = PathFromEnvironment(variable);
  return (chosen.is_absolute() ? chosen : PathFromEnvironment("HOME") / under_home) / "tilva";
}

}  // namespace

std::string ContentFolder() {
  // Two steps up from the program: /usr/bin/game gives /usr, and so /usr/share/tilva, or
  // /usr/content where that does not exist.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = prefix / "share/tilva";
  return fs::exists(installed) ? installed : prefix / "content";
}

std::vector<std::string> ContentFolders(const std::string& first) {
  if (first.empty()) return {ContentFolder()};
  return {first, ContentFolder()};
}

std::string DefaultDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace tilva
