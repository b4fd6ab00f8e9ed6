#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tilva::pack {

/// The files with that extension under a folder, sorted by path. These all throw when they fail.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder,
                                              std::string_view extension);
std::string ReadFile(const std::filesystem::path& file);
/// Makes the file's folder if need be.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tilva::pack
