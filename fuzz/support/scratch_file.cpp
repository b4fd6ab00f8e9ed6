/*
 * Joins each name to one folder owned by a function-local static, so the files of a process share
 * it. Constructing a `ScratchFile` only works out a path; `Write` puts the file on disk.
 */
#include "fuzz/support/scratch_file.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tilva {
namespace {

namespace fs = std::filesystem;

/// Under the temporary folder, so that several fuzzers can run at once.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tilva-fuzz-XXXXXX").string();
    // `mkdtemp` replaces the X's in place, so it needs a writable string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.path();
}

}  // namespace

ScratchFile::ScratchFile(std::string_view name) : path_((Folder() / name).string()) {}

void ScratchFile::Write(std::string_view bytes) const {
  std::ofstream file(path_, std::ios::binary | std::ios::trunc);
  // The flush makes a full disk show here; the stream's destructor would swallow the failure.
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    throw std::runtime_error(fmt::format("cannot write {}", path_));
  }
}

}  // namespace tilva
