#include "foundation/sound/board_sounds.h"

#include <map>
#include <string>

#include "engine/core/game_static.h"
#include "engine/services/audio.h"
#include "engine/services/services.h"
#include "engine/time/game_time.h"
#include "foundation/sound/music_and_sounds.h"

namespace tilva::AudioManager {
namespace {

/// Many pieces break in one frame, and must not sound as loud as all of them.
constexpr double protectTime = 0.05;

/// The game time until which each name is silent.
auto& cooling = GameStatic<std::map<std::string, double, std::less<>>>();

}  // namespace

void PlayAudio(std::string_view name) {
  if (!AudioManage::orMusicEffect()) return;
  const auto cooldown = cooling.find(name);
  if (cooldown != cooling.end() && HasCome(GameTime(), cooldown->second)) return;
  cooling[std::string(name)] = GameTime() + protectTime;
  services().audio.PlayOnce("tilvamp3/tilva" + std::string(name));
}

}  // namespace tilva::AudioManager
