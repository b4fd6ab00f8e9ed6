#include "app/start_game.h"

#include "app/wiring/wiring.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/player/configuration.h"

namespace tilva {

void StartGame(const StartOptions& options) {
  SetLogLevel(options.debug ? LogLevel::kDebug : LogLevel::kInfo);
  Configuration::debugmode = options.debug;

  WireFoundation();
  WireBoard();
  WireEffects();
  WireLevel();
  WireHome();
  WireMeta();

  if (!options.first_scene.empty()) LoadScene(options.first_scene);
}

}  // namespace tilva
