#include "tools/debug/debug_gesture.h"

#include "engine/time/game_time.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "foundation/scenes/transition.h"

namespace tilva {

void UI_GM::Click(int id) {
  // A wrong tap may be the first of a new try.
  if (id != kPattern[progress_]) progress_ = 0;
  if (id != kPattern[progress_]) return;
  idle_ = kIdleSeconds;
  if (++progress_ == static_cast<int>(kPattern.size())) EnterDebugMode();
}

void UI_GM::OnUpdate() {
  if (progress_ == 0) return;
  // Real seconds, whatever the game's speed.
  idle_ -= kFrameSeconds;
  if (idle_ <= 0) progress_ = 0;
}

void UI_GM::EnterDebugMode() {
  Configuration::debugmode = true;
  tlivamatchAPI::isapk = true;
  progress_ = 0;
  idle_ = 0;
  LoadScene(SceneType::fishhome);
}

}  // namespace tilva
