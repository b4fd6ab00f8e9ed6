#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/store/database.h"
#include "platform/store/sqlite_store.h"

// The store's files as they lie on the disk, for damaging them as a disk, a kill or another program would.
namespace tilva::store_files {

inline const std::string kFile = SqliteStore::kFileName;
inline const std::string kLog = kFile + kLogSuffix;
/// SQLite's page, as the store leaves it.
inline constexpr std::size_t kPage = 4096;
inline constexpr std::size_t kLogHeader = 32;
/// A frame of the log: its header and one page.
inline constexpr std::size_t kLogFrame = 24 + kPage;

/// The frames that the log of the store in `folder` holds now.
inline std::size_t LogFrames(const std::string& folder) {
  std::error_code none;
  const auto size = std::filesystem::file_size(std::filesystem::path(folder) / kLog, none);
  return none || size < kLogHeader ? 0 : (size - kLogHeader) / kLogFrame;
}

}  // namespace tilva::store_files
