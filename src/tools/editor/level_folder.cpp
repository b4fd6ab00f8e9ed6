/*
 * Finds, reads and writes level files, which are named by a common path prefix, the level number
 * and ".t". Reading and writing go through PathOf, while NextAfter takes the same naming apart to
 * find numbers in the folder. A missing level comes back as an empty optional, but a failed write
 * throws.
 */
#include "tools/editor/level_folder.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "board/records/level_file.h"
#include "foundation/player/configuration.h"

namespace tilva::level_folder {
namespace fs = std::filesystem;

// The prefix is joined as plain text, with no separator added: "data/lv" and 12 give
// "data/lv12.t".
std::string PathOf(int level) { return fmt::format("{}{}.t", Configuration::dataPath, level); }

std::string Folder() { return fs::path(Configuration::dataPath).parent_path().string(); }

std::optional<int> NextAfter(int level) {
  const fs::path prefix(Configuration::dataPath);
  const std::string start = prefix.filename().string();
  constexpr std::string_view kEnd = ".t";
  std::optional<int> next;
  std::error_code error;
  // A folder that cannot be opened gives an empty range here, and so no next level.
  for (const fs::directory_entry& entry : fs::directory_iterator(prefix.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(start) || !name.ends_with(kEnd)) continue;
    const std::string_view digits =
        std::string_view(name).substr(start.size(), name.size() - start.size() - kEnd.size());
    int number = 0;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole middle part must be a number that fits an int, so "12b" is passed over.
    if (failed != std::errc() || end != digits.data() + digits.size() || digits.empty()) continue;
    // Directory order is unspecified, so the smallest larger number is kept: from 3, with 12 and 7
    // present, the result is 7.
    if (number > level && (!next || number < *next)) next = number;
  }
  return next;
}

std::optional<LevelData> Read(int level) {
  std::ifstream file(PathOf(level), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return DecodeLevel(bytes.str());
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const fs::path target(path);
  // Writing to a neighbouring file first keeps the old level whole until the new bytes are
  // complete.
  const fs::path beside = target.string() + ".writing";
  std::error_code made;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), made);
  {
    std::ofstream file(beside, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    // An open that failed shows here too, as does a folder that could not be made; the flush
    // brings out errors of buffered bytes.
    if (!file) {
      std::error_code ignored;
      fs::remove(beside, ignored);
      throw std::runtime_error(fmt::format("cannot write {}", beside.string()));
    }
  }
  std::error_code error;
  // The block above has closed the stream by now, which Windows needs for the rename.
  fs::rename(beside, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(beside, ignored);
    throw std::runtime_error(fmt::format("cannot replace {}: {}", target.string(), error.message()));
  }
}

void Write(int level, const LevelData& record) { WriteFile(PathOf(level), EncodeLevel(record)); }

}  // namespace tilva::level_folder
