// The callbacks that the phone side can make, by name.

#include <utility>

#include "engine/core/errors.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"

namespace tilva {
namespace {

// The text is stored before the flag is raised, so code that finds the flag true also finds the
// new text in place.
void KeepWorldLeaderboard(const std::string& text) {
  UserData::DB_PhbWorldData.Set(text);
  UserData::DB_PHB_GetDownData.Set(true);
}

}  // namespace

// Looks the name up by exact, case-sensitive match and runs its row's handler with `text`. The
// result tells whether the name is known, not whether the handler did its work: a name whose
// handler ignores the call still gives true.
bool tlivamatchAPI::Receive(std::string_view callback, const std::string& text) {
  using Argument = const std::string&;
  // Stands in the table for names that are accepted without effect. Removing such a row would make
  // `Receive` return false for that name, as it does for an unknown one.
  constexpr auto kIgnore = [](Argument) {};
  // The rows hold plain function pointers, so a lambda here must not capture anything. The search
  // takes the first match, so a second row with the same name would not be reached. In the test
  // video row, `lastid` is set before the shared video callback runs.
  static constexpr std::pair<std::string_view, void (*)(Argument)> kCallbacks[] = {
      {"tilvapaysuccess", tilvapaysuccess},
      {"googletextpritilva", googletextpritilva},
      {"setjiage", [](Argument tier) { myjiage = tier; }},
      {"isgoogle", [](Argument) { Configuration::isChinaAndroid = false, Configuration::buy = true; }},
      {"VideoAdCallBacktilva", [](Argument) { VideoAdCallBacktilva(); }},
      {"VideoAdCallBackTest", [](Argument placement) { lastid = placement, VideoAdCallBacktilva(); }},

      {"setadsid", setadsid},
      {"setfbid", setfbid},
      {"fbloginok", fbloginok},
      {"fbloginokurl", GetImage},
      {"logoutfb", [](Argument) { UserData::fbloginstate.Set(false); }},
      {"readfbname", [](Argument) { readfbname(); }},
      {"readicon", [](Argument) { readicon(); }},
      {"shareok", [](Argument) { shareok(); }},
      {"setmyteamid", setmyteamid},
      {"Setmyteamname", Setmyteamname},
      {"Setmyteamicon", Setmyteamicon},
      {"setCity", [](Argument region) { mycity = region; }},
      {"setfishCity", [](Argument region) { mycity = region; }},
      {"levelline", levelline},
      {"closeguideflag", [](Argument) { guideflag = false; }},
      {"fishdd", KeepWorldLeaderboard},

      {"debugandroid", [](Argument) { Configuration::debugmode = true; }},
      {"debugandroidfalse", [](Argument) { Configuration::debugmode = false; }},
      {"dbgiosfish", [](Argument) { iosdebug = true; }},
      {"debugv", [](Argument) { debugv(); }},

      {"PayFailureCallBack", kIgnore},
      {"setpingtai", kIgnore},
      {"iospayokggevent", kIgnore},
      {"ioshaoping", kIgnore},
      {"sdkclicDowngg", kIgnore},
      {"fbconnectvantor", kIgnore},
      {"DDBreturn", kIgnore},
  };
  for (const auto& row : kCallbacks) {
    if (row.first != callback) continue;
    Guarded(callback, [&] { row.second(text); });
    return true;
  }
  return false;
}

}  // namespace tilva
