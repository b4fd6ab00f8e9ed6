#pragma once

#include <map>
#include <string>

#include "engine/services/packaged_files.h"

namespace tilva {

/// The packaged files of a release build, with those that a target puts in `given` in their place.
class FuzzFiles final : public PackagedFiles {
 public:
  FuzzFiles();

  std::optional<std::string> Read(std::string_view path) const override;

  std::map<std::string, std::string, std::less<>> given;

 private:
  FolderFiles packaged_;
};

}  // namespace tilva
