/*
 * Finds packaged files in a list of folders, tried in order. Reading and locating first pass the
 * path through one check that keeps it within the folders, then take the first folder that can
 * supply the file. Listing merges all the folders instead. File system queries mostly report
 * through error codes, so a missing folder is simply passed over.
 */
#include "engine/services/packaged_files.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace tilva {
namespace {

/// The path within the folders, or nothing for one that would lead out of them.
std::optional<std::filesystem::path> Inside(std::string_view path) {
  std::filesystem::path inside = std::filesystem::path(path).lexically_normal();
  // Normalising comes first, so "a/../b" is accepted as "b", while "a/../../b" becomes "../b" and
  // is refused.
  if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;
  return inside;
}

}  // namespace

std::optional<std::string> FolderFiles::PathOnDisk(std::string_view path) const {
  const std::optional<std::filesystem::path> inside = Inside(path);
  if (!inside) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / *inside, error)) return (folder / *inside).string();
  }
  return std::nullopt;
}

std::optional<std::string> FolderFiles::Read(std::string_view path) const {
  const std::optional<std::filesystem::path> found = Inside(path);
  if (!found) return std::nullopt;
  const std::filesystem::path& inside = *found;
  for (const std::string& folder : folders_) {
    std::error_code error;
    const auto size = std::filesystem::file_size(folder / inside, error);
    if (error) continue;
    std::string bytes(size, '\0');
    // A file that cannot be read to its full size counts as not found here, and the next folder is
    // tried.
    if (std::ifstream(folder / inside, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  }
  return std::nullopt;
}

std::vector<std::string> FolderFiles::List(std::string_view folder) const {
  std::set<std::string> paths;
  for (const std::string& root : folders_) {
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator file(std::filesystem::path(root) / folder, error), end;
         !error && file != end; file.increment(error)) {
      // Paths are relative to their root, so the same file in two folders falls together in the
      // set, which also sorts them.
      if (file->is_regular_file()) paths.insert(file->path().lexically_relative(root).generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace tilva
