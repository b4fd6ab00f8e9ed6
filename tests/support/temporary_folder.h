#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/errors.h"

namespace tilva {

/// An empty folder that goes, with all in it, at the end of the test.
class TemporaryFolder {
 public:
  // Its name has characters that mean something in an address.
  TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tilva ?#%-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) Fail("cannot make {}", path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(*this / name) << bytes;
  }
  std::string Read(const std::string& name) const {
    return (std::ostringstream() << std::ifstream(*this / name).rdbuf()).str();
  }

 private:
  std::string path_;
};

}  // namespace tilva
