#pragma once

#include <optional>
#include <string>

#include "board/records/level_data.h"

// The editor's level files: `Configuration::dataPath` followed by the level's number and ".t", the names of
// the packaged files, so that a folder of them can be played as it is.
namespace tilva::level_folder {

std::string PathOf(int level);
/// The folder itself.
std::string Folder();

/// The lowest level above `level` that has a file; none after the last.
std::optional<int> NextAfter(int level);

/// None when there is no such file. Throws `nrbf::Error` when it holds no level record.
std::optional<LevelData> Read(int level);
/// Writes beside the file and renames, so that a failed write leaves the old file whole. Throws
/// `std::runtime_error` with the reason.
void Write(int level, const LevelData& record);
/// The same for any bytes, at any path.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace tilva::level_folder
