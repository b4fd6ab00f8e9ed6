#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tilva {

class PackagedFiles;

/// The clips that the build has packaged, and their lengths, which are thus known without a sound device.
class SoundCatalogue {
 public:
  explicit SoundCatalogue(const PackagedFiles& files);

  std::optional<float> Seconds(std::string_view clip) const;
  /// The clip's sound file, or nothing.
  std::optional<std::string> Read(std::string_view clip) const;
  /// Where the clip's sound file lies on disk, or nothing.
  std::optional<std::string> PathOnDisk(std::string_view clip) const;

 private:
  struct Entry {
    std::string file;
    float seconds = 0;
  };

  const PackagedFiles& files_;
  std::map<std::string, Entry, std::less<>> clips_;
};

}  // namespace tilva
