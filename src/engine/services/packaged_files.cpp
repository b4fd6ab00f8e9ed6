#include "engine/services/packaged_files.h"

#include <filesystem>
#include <fstream>

namespace tilva {

std::optional<std::string> FolderFiles::Read(std::string_view path) const {
  const std::filesystem::path inside = std::filesystem::path(path).lexically_normal();
  if (inside.empty() || inside.is_absolute() || *inside.begin() == "..") return std::nullopt;
  for (const std::string& folder : folders_) {
    std::error_code error;
    const auto size = std::filesystem::file_size(folder / inside, error);
    if (error) continue;
    std::string bytes(size, '\0');
    if (std::ifstream(folder / inside, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return bytes;
  }
  return std::nullopt;
}

}  // namespace tilva
