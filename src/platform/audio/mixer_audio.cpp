#include "platform/audio/mixer_audio.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/game_time.h"
#include "platform/audio/decoded_effects.h"
#include "platform/sdl_support.h"

namespace tilva {
namespace {

constexpr char kTrouble[] = "there is no sound device";
constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
/// Leaves room for the many effects of a cascade to add up.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 3 / 4;
/// An effect that has not been played for this long is let go of. What plays often, as the sounds of
/// matches in a cascade, stays; a panel's jingle goes soon after it ends.
constexpr std::int64_t kUnplayedFrames = 3 * kFramesPerSecond;

struct MixerDeleter {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// Mutes standard error while it lives. ALSA prints a screenful there when it finds no card.
class Hush {
 public:
  Hush() : original_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Hush() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_;
};

SDL_RWops* StreamOf(const std::string& bytes) { return SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)); }

/// The sound device, through SDL_mixer: effects on a few channels, the oldest giving way, and one music that
/// loops. The lengths of clips come from the silent base.
class MixerAudio final : public SilentAudio {
 public:
  explicit MixerAudio(const PackagedFiles& files) : SilentAudio(files) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0)
      Fail("{}: {}", kTrouble, SDL_GetError());
    Mix_AllocateChannels(kChannels);
    Mix_Volume(kEveryChannel, kEffectVolume);
  }

  ~MixerAudio() override {
    music_.reset();
    effects_.Clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void PlayOnce(std::string_view clip) override {
    if (suspended_) return;
    if (std::abs(FrameNumber() - last_letting_go_) >= kFramesPerSecond) {
      last_letting_go_ = FrameNumber();
      effects_.LetGoOfUnplayed(kUnplayedFrames);
    }
    Mix_Chunk* effect = effects_.Played(clip);
    if (effect == nullptr) return;
    const int free = Mix_GroupAvailable(kEveryChannel);
    Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(kEveryChannel), effect, /*loops=*/0);
  }

  void Stop(std::string_view clip) override {
    const Mix_Chunk* effect = effects_.Kept(clip);
    if (effect == nullptr) return;
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_GetChunk(channel) == effect) Mix_HaltChannel(channel);
    }
  }

  void PlayMusic(std::string_view clip) override {
    if (clip != music_clip_ && !StartMusic(clip)) return;
    music_paused_ = false;
    PauseOrResumeMusic();
  }

  void PauseMusic() override {
    music_paused_ = true;
    PauseOrResumeMusic();
  }

  void SetMusicVolume(float volume) override {
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
  }

  void SetSuspended(bool suspended) override {
    suspended_ = suspended;
    (suspended ? Mix_Pause : Mix_Resume)(kEveryChannel);
    PauseOrResumeMusic();
  }

 private:
  /// Null if there is none.
  Mix_Chunk* Decode(std::string_view clip) const {
    const auto file = catalogue().Read(clip);
    if (!file) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(StreamOf(*file), true);
    if (effect == nullptr) ReportError(clip, SDL_GetError());
    return effect;
  }

  bool StartMusic(std::string_view clip) {
    auto file = catalogue().Read(clip);
    if (!file) return false;
    music_.reset();
    music_clip_ = clip;
    music_file_ = std::move(*file);
    music_.reset(Mix_LoadMUS_RW(StreamOf(music_file_), true));
    if (!music_ || Mix_PlayMusic(music_.get(), /*loops=*/-1) != 0) ReportError(clip, SDL_GetError());
    return true;
  }

  void PauseOrResumeMusic() const { (music_paused_ || suspended_ ? Mix_PauseMusic : Mix_ResumeMusic)(); }

  SdlService service_{SDL_INIT_AUDIO, kTrouble};
  DecodedEffects effects_{[this](std::string_view clip) { return Decode(clip); }};
  std::int64_t last_letting_go_ = 0;
  std::string music_clip_;
  /// The music is decoded from this as it plays.
  std::string music_file_;
  std::unique_ptr<Mix_Music, MixerDeleter> music_;
  bool music_paused_ = false;
  bool suspended_ = false;
};

}  // namespace

std::unique_ptr<SilentAudio> OpenAudio(const PackagedFiles& files) {
  try {
    const Hush hush;
    return std::make_unique<MixerAudio>(files);
  } catch (const GameError& error) {
    LogWarning("the game is silent; {}", error.what());
    return std::make_unique<SilentAudio>(files);
  }
}

}  // namespace tilva
