/*
 * Keeps one bridge for the whole run and passes the game's static calls to the phone side.
 * `OnCreate` makes the first copy the kept one, and later copies destroy themselves. Calls go
 * through `Call`, or through `CallUnlessApk` if `isapk` is to silence them.
 */
#include "foundation/bridge/bridge.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"

namespace tilva {
namespace {

bool& share_under_way = GameStatic(false);

}  // namespace

void tlivamatchAPI::OnCreate() {
  UpDB();
  // A later copy leaves here, so the profile is loaded once, whereas `UpDB` has run for every
  // copy.
  if (Instance) return object().Destroy();
  Instance = this;
  androidjava = AndroidActivity::current;
  KeepAcrossScenes(object());
  LoadProfile();
}

void tlivamatchAPI::OnStart() { CallUnlessApk("tilvagetcity"); }

void tlivamatchAPI::OnAppPause(bool paused) {
  if (!paused) shareok();
}

void tlivamatchAPI::Call(std::string_view method, const AndroidActivity::Arguments& arguments) {
  if (androidjava) androidjava->Call(method, arguments);
}

void tlivamatchAPI::CallUnlessApk(std::string_view method, const AndroidActivity::Arguments& arguments) {
  if (!isapk) Call(method, arguments);
}

void tlivamatchAPI::haoping1() { Call("tilvahaoping"); }

void tlivamatchAPI::haoping2() {
  paying = true;
  Call("fankuihaoping");
}

void tlivamatchAPI::sharefacebookvantor() {
  share_under_way = true;
  Call("sharefacebook");
}

void tlivamatchAPI::shareok() {
  // Coming back to the game counts as having shared. Clearing the flag while reading it lets one
  // share complete only once, and ignores a return with no share under way.
  if (!std::exchange(share_under_way, false)) return;
  if (androidjava) services().store.SetInt("tilvasharefacebook", 1);
  share_completed();
}

void tlivamatchAPI::savedatavantor() { Call("savedata"); }

int tlivamatchAPI::getDebug() {
  return androidjava ? androidjava->Ask("tilvadebugflag") : Configuration::debugmode;
}

}  // namespace tilva
