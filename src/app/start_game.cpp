#include "app/start_game.h"

#include "app/store_notice.h"
#include "app/wiring/wiring.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/services.h"
#include "foundation/player/configuration.h"
#include "platform/phone/desktop_phone.h"
#include "platform/store/sqlite_store.h"

namespace tilva {

void StartGame(const StartOptions& options) {
  SetLogLevel(options.debug ? LogLevel::kDebug : LogLevel::kInfo);
  Configuration::debugmode = options.debug;
  addresses = options.addresses;
  if (const auto* store = dynamic_cast<const SqliteStore*>(&services().store)) ShowStoreNotices(*store);

  DesktopPhone::Install(PhoneLog(options.log_folder));
  WireFoundation();
  WireLevel();
  WireHome();
  WireMeta();
  WireLegacy();

  if (options.first_scene.empty()) return AddSceneBasics(SceneRoot());
  LoadScene(options.first_scene);
}

}  // namespace tilva
