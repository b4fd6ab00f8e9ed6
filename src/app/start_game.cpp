/*
 * Turns the start options into global settings, wires the floors together and asks for a scene.
 * The settings come first, so that whatever the wiring and the scenes read is already in place.
 * The scene comes last, as its name means something only once a wiring step has registered it.
 */
#include "app/start_game.h"

#include "app/store_notice.h"
#include "app/wiring/wiring.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/services.h"
#include "foundation/player/configuration.h"
#include "platform/phone/desktop_phone.h"
#include "platform/store/sqlite_store.h"
#include "tools/editor/auto_play.h"

namespace tilva {
namespace {

/// Sets the configuration's home flags, which every new game starts from the shipped values.
void ChooseHome(HomeKind home, bool team_mode) {
  // Each case writes both flags, so nothing is left over from an earlier start.
  switch (home) {
    case HomeKind::fish:
      Configuration::mapstate = false;
      Configuration::mapfishstate = true;
      break;
    case HomeKind::map:
      // The level map's home: no fish guide, and the map scrolls to each new level.
      Configuration::mapstate = true;
      Configuration::mapfishstate = false;
      break;
    case HomeKind::hub:
      Configuration::mapstate = false;
      Configuration::mapfishstate = false;
      break;
  }
  Configuration::teamMode = team_mode;
}

}  // namespace

void StartGame(const StartOptions& options) {
  SetLogLevel(options.debug ? LogLevel::kDebug : LogLevel::kInfo);
  Configuration::debugmode = options.debug;
  ChooseHome(options.home, options.team_mode);
  addresses = options.addresses;
  // With the data folder "data" and no editor folder, `dataPath` becomes "data/levels/tilva"; with
  // the editor folder "mine" it becomes "mine/tilva".
  const std::string levels =
      !options.editor_levels.empty() ? options.editor_levels : options.data_folder + "/levels";
  Configuration::dataPath = levels + "/tilva";
  Configuration::playsEditorLevels = !options.editor_levels.empty();
  Editor_AutoPLay::persistentDataPath = options.data_folder;
  // For any other kind of store the cast gives null, and no strip is made.
  if (const auto* store = dynamic_cast<const SqliteStore*>(&services().store)) ShowStoreNotices(*store);

  DesktopPhone::Install(PhoneLog(options.log_folder), options.phone);
  WireFoundation();
  WireLevel();
  WireHome();
  WireMeta();
  WireTools();
  WireLegacy();

  if (options.first_scene.empty()) return AddSceneBasics(SceneRoot());
  LoadScene(options.first_scene);
}

}  // namespace tilva
