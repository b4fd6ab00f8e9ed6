#pragma once

#include "engine/services/audio.h"
#include "platform/audio/sound_catalogue.h"

namespace tilva {

/// The audio of a machine without a sound device. Clips keep their lengths, so the game runs as with one.
class SilentAudio : public Audio {
 public:
  explicit SilentAudio(const PackagedFiles& files) : catalogue_(files) {}

  std::optional<float> ClipSeconds(std::string_view clip) override { return catalogue_.Seconds(clip); }
  void PlayOnce(std::string_view) override {}
  void Stop(std::string_view) override {}
  void PlayMusic(std::string_view) override {}
  void PauseMusic() override {}
  void SetMusicVolume(float) override {}

  /// Holds all sound while the game is in the background, and lets it go on afterwards.
  virtual void SetSuspended(bool /*suspended*/) {}

 protected:
  const SoundCatalogue& catalogue() const { return catalogue_; }

 private:
  SoundCatalogue catalogue_;
};

}  // namespace tilva
