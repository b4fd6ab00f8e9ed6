/*
 * Finds, reads and writes whole files as raw bytes, throwing with the file's name when a stream
 * fails.
 */
#include "devtools/pack/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace tilva::pack {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The iterator gives no fixed order, so sorting keeps runs alike.
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushing here brings out a late write error, which the destructor would swallow.
  if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace tilva::pack
