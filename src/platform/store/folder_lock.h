#pragma once

#include <string>

namespace tilva {

/// Keeps other games out of a folder while it lives. It writes nothing, so it works on a read-only disk, and
/// the system releases it when the game is killed.
class FolderLock {
 public:
  /// Throws a `GameError` when another game has the folder, and a `std::system_error` when it cannot be
  /// opened.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace tilva
