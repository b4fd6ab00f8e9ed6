#include "platform/audio/sound_catalogue.h"

#include <sstream>

#include "engine/services/packaged_files.h"

namespace tilva {

SoundCatalogue::SoundCatalogue(const PackagedFiles& files) : files_(files) {
  std::istringstream index(files.Read("sounds.txt").value_or(""));
  for (Entry entry; index >> entry.seconds >> std::ws && std::getline(index, entry.file);) {
    clips_.emplace(entry.file.substr(0, entry.file.rfind('.')), entry);
  }
}

std::optional<float> SoundCatalogue::Seconds(std::string_view clip) const {
  const auto found = clips_.find(clip);
  return found == clips_.end() ? std::nullopt : std::optional(found->second.seconds);
}

std::optional<std::string> SoundCatalogue::Read(std::string_view clip) const {
  const auto found = clips_.find(clip);
  return found == clips_.end() ? std::nullopt : files_.Read(found->second.file);
}

}  // namespace tilva
