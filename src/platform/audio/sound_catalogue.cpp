/*
 * Reads the packaged list of sounds once, when constructed, into a map from clip name to file and
 * length, and fails at the first line it cannot take. The lookups search that map and go on to the
 * packaged files only for a clip that is in it. Those files are held by reference, so they must
 * outlive the catalogue.
 */
#include "platform/audio/sound_catalogue.h"

#include <sstream>

#include "engine/core/errors.h"
#include "engine/services/packaged_files.h"

namespace tilva {

namespace {

constexpr char kListFile[] = "sounds.txt";

}  // namespace

SoundCatalogue::SoundCatalogue(const PackagedFiles& files) : files_(files) {
  const std::optional<std::string> list = files.Read(kListFile);
  if (!list) Fail("{}: the list of sounds is missing", kListFile);
  if (list->empty()) Fail("{}: the list of sounds is empty", kListFile);
  std::istringstream lines(*list);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::istringstream words(line);
    Entry entry;
    // An empty line, a third word or a negative length fails here, and so does a name without a
    // dot, which the cut below relies on.
    if (!(words >> entry.seconds >> entry.file) || !(words >> std::ws).eof() || !(entry.seconds >= 0) ||
        entry.file.find('.') == std::string::npos) {
      Fail("{}, line {}: not a length in seconds and a file", kListFile, number);
    }
    // Cut at the last dot: "a.b.ogg" is the clip "a.b", and two files that differ only in their
    // extension count as a repeat.
    if (!clips_.emplace(entry.file.substr(0, entry.file.rfind('.')), entry).second) {
      Fail("{}, line {}: the clip is repeated", kListFile, number);
    }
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

std::optional<std::string> SoundCatalogue::PathOnDisk(std::string_view clip) const {
  const auto found = clips_.find(clip);
  return found == clips_.end() ? std::nullopt : files_.PathOnDisk(found->second.file);
}

}  // namespace tilva
