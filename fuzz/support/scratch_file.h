#pragma once

#include <string>
#include <string_view>

namespace tilva {

/// A file of a folder of its own, for the readers that take a file's name. The folder is made when the
/// first is, and goes when the program ends.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view name);

  /// Puts `bytes` in place of what the file held.
  void Write(std::string_view bytes) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tilva
