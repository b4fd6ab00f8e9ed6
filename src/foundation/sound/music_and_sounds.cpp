#include "foundation/sound/music_and_sounds.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/services/audio.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/tables.h"
#include "foundation/util/ulti.h"

namespace tilva::AudioManage {
namespace {

constexpr char kClipFolder[] = "tilvasound3/";
constexpr char kMusicKey[] = "tilvaMusic";
constexpr char kEffectsKey[] = "tilvaMusicEffect";
constexpr int kMostStartsInASecond = 8;

/// The music source. It is kept across scenes and runs the fade-ins.
class AudioManageObj final : public Component {
 public:
  void Play(const std::string& clip) {
    // Fade-ins add up, so a new clip comes in twice as fast as one that is resumed.
    if (clip != clip_) StartSequence(FadeIn());
    clip_ = clip;
    StartSequence(FadeIn());
    services().audio.PlayMusic(clip);
  }

 private:
  static constexpr int kVolumeSteps = 50;
  static constexpr float kStepTime = 0.1f;

  Sequence FadeIn() {
    SetVolume(0);
    while (volume_ < kVolumeSteps) {
      SetVolume(volume_ + 1);
      co_await Seconds(kStepTime);
    }
  }

  void SetVolume(int steps) {
    volume_ = steps;
    services().audio.SetMusicVolume(static_cast<float>(steps) / kVolumeSteps);
  }

  std::string clip_;
  int volume_ = 0;
};

/// How often a clip was started in the clock second in which it was last started.
struct Starts {
  int64_t second = 0;
  int count = 0;
};

Ref<AudioManageObj> musicGameObj;
std::string& currentMg = GameStatic<std::string>();
std::optional<bool>& effects_on = GameStatic<std::optional<bool>>();
auto& starts_by_clip = GameStatic<std::map<std::string, Starts>>();

bool Exists(const std::string& clip) { return services().audio.ClipSeconds(clip).has_value(); }

void Init() {
  musicGameObj = KeptRoot().AddChild("AudioManageObj").Add<AudioManageObj>();
  // Asking for a clip's length loads it.
  for (const TableRow& row : DataGameAudio::Instance().dDataObj()) {
    Exists(kClipFolder + row[DataGameAudioType::name]);
  }
  // The home's music only when none has been asked for: starting it under a music that is being asked for
  // would record the home's as the last, and switching music back on would then play the wrong one.
  if (currentMg.empty()) BG_PlayLevel();
}

/// Starts the service if this is its first sound.
std::optional<std::string> FindClip(std::string_view id) {
  if (!musicGameObj) Init();
  const std::string file = DataGameAudio::Instance().GetKeyAndType(id, DataGameAudioType::name);
  if (file.empty() || !Exists(kClipFolder + file)) return std::nullopt;
  return kClipFolder + file;
}

}  // namespace

bool orMusic() { return services().store.GetInt(kMusicKey, 1) == 1; }

void orMusic(bool on) { services().store.SetInt(kMusicKey, on); }

bool orMusicEffect() {
  if (!effects_on) effects_on = services().store.GetInt(kEffectsKey, 1) == 1;
  return *effects_on;
}

void orMusicEffect(bool on) {
  effects_on = on;
  services().store.SetInt(kEffectsKey, on);
}

void PlayM(std::string_view id, bool stop_last) {
  currentMg = std::string(id);
  if (stop_last) stopmp3();
  if (!orMusic()) return;
  if (const auto clip = FindClip(currentMg)) musicGameObj->Play(*clip);
}

void BG_PlayLevel() { PlayM("bg_music_level", true); }

void BG_PlayGame() {
  PlayM(UserData::DB_SelectLevel.Get() % 2 == 0 ? "bg_music_game0" : "bg_music_game1", true);
}

void PlayCurrentMg() {
  if (!currentMg.empty()) PlayM(currentMg, true);
}

void StopAllMg() { stopmp3(); }

void stopmp3() { services().audio.PauseMusic(); }

void Play2DME(std::string_view id) {
  if (!orMusicEffect()) return;
  const auto clip = FindClip(id);
  if (!clip) return;
  services().audio.Stop(*clip);
  services().audio.PlayOnce(*clip);
}

void PlayME(std::string_view id) { Play2DME(id); }

void Bt() { Play2DME("button"); }

bool Play3DME(std::string_view id) {
  if (!orMusicEffect()) return false;
  const auto clip = FindClip(id);
  if (!clip) return false;
  Starts& starts = starts_by_clip[*clip];
  if (const int64_t now = Ulti::GetCurrentSecond(); starts.second != now) starts = {.second = now};
  if (starts.count >= kMostStartsInASecond) return false;
  ++starts.count;
  services().audio.PlayOnce(*clip);
  return true;
}

}  // namespace tilva::AudioManage
