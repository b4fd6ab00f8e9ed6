#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// The files that come with the game, by paths such as "tilvadb/tilvaDataKey.data".
class PackagedFiles {
 public:
  virtual ~PackagedFiles() = default;

  /// The file's bytes, or nothing when there is no such file.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// Where the file lies on disk, for one that is read a little at a time as it is used; nothing when there
  /// is no such file or the files do not lie on disk.
  virtual std::optional<std::string> PathOnDisk(std::string_view /*path*/) const { return std::nullopt; }
};

/// Packaged files in folders on disk; the first folder that has a file wins.
class FolderFiles final : public PackagedFiles {
 public:
  explicit FolderFiles(std::vector<std::string> folders) : folders_(std::move(folders)) {}

  /// A path that would lead out of the folders names no file.
  std::optional<std::string> Read(std::string_view path) const override;
  /// The file that Read would read.
  std::optional<std::string> PathOnDisk(std::string_view path) const override;
  /// The paths of the files under `folder` in any of the folders, such as "animation/board/camera.anim",
  /// sorted and each once.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::vector<std::string> folders_;
};

}  // namespace tilva
