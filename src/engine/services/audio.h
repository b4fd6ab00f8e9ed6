#pragma once

#include <optional>
#include <string_view>

namespace tilva {

/// Plays the packaged sounds. A clip is named by its path without an ending, as "tilvamp3/tilvawrong_move".
/// Playing a clip that does not exist does nothing.
class Audio {
 public:
  virtual ~Audio() = default;

  /// The clip's length in seconds, or nothing when there is no such clip. The same with and without a device.
  virtual std::optional<float> ClipSeconds(std::string_view clip) = 0;

  /// Plays a clip once, over whatever else is playing.
  virtual void PlayOnce(std::string_view clip) = 0;
  /// Silences every playing copy of the clip.
  virtual void Stop(std::string_view clip) = 0;

  /// Loops `clip` as the music. The clip that is paused goes on; another starts from its beginning.
  virtual void PlayMusic(std::string_view clip) = 0;
  virtual void PauseMusic() = 0;
  /// From 0 to 1.
  virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace tilva
