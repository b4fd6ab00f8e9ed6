/*
 * Serves the inputs in `given` under their paths, and any other path from the packaged content.
 */
#include "fuzz/support/fuzz_files.h"

namespace tilva {

FuzzFiles::FuzzFiles() : packaged_({TILVA_PACKAGED_CONTENT}) {}

std::optional<std::string> FuzzFiles::Read(std::string_view path) const {
  if (const auto found = given.find(path); found != given.end()) return found->second;
  return packaged_.Read(path);
}

}  // namespace tilva
