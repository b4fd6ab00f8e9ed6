// The bridge's share of the player's profile: name, team, social account and avatar.

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/services/http.h"
#include "engine/services/images.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/network/addresses.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/util/encoding.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

// A saved value is found only under the key it was written with, so a changed string here would
// cut players off from what earlier runs stored.
constexpr char kNameKey[] = "tilvahomeusername";
constexpr char kIconKey[] = "tilvamyusericon";
constexpr char kFrameKey[] = "tilvamyusericonf";
constexpr char kTeamIdKey[] = "tilvamyteamid";
constexpr char kTeamNameKey[] = "tilvamyteamname";
constexpr char kTeamIconKey[] = "tilvamyteamicon";
constexpr char kLevelLineKey[] = "tilvaLevelLineStr";
constexpr char kUserIdKey[] = "tilvamadsid";
constexpr char kSocialIdKey[] = "tilvafbuid";
constexpr char kSocialNameKey[] = "tilvafbname";
constexpr char kAvatarKey[] = "tilvafbiconsprite";
constexpr char kAvatarSizeKey[] = "tilvafbiconspritex";

// A name of up to nine characters stays whole, and a longer one is cut to eight: "Alexandra" is
// kept, while "Alexandria" becomes "Alexandr".
constexpr size_t kLongestSocialName = 9;
constexpr size_t kCutSocialName = 8;
// 2 << 20 is 2,097,152 bytes, or 2 MiB; it is handed to the avatar request as its limit.
constexpr size_t kMostAvatarBytes = 2 << 20;

bool& upload_started = GameStatic(false);
auto& top_players = GameStatic<std::vector<DownloadData>>();

SettingsStore& Store() { return services().store; }

// The first id wins: once the store holds one under `key`, a later id changes neither the store
// nor `copy`. An empty id does not fill the place, so a real one can still follow.
void KeepFirstId(const char* key, const std::string& id, std::string& copy) {
  if (!Store().GetString(key).empty()) return;
  Store().SetString(key, id);
  copy = id;
}

}  // namespace

// Fills the copies in memory from the store and tells the phone side the name, and the social id
// if there is one. `adid` may stay empty here, because `getadsid` makes an id when one is first
// needed.
void tlivamatchAPI::LoadProfile() {
  LevelLineStr = Store().GetString(kLevelLineKey, "C");
  Call("setmyname", {getmyname()});
  useriddb = Store().GetString(kSocialIdKey);
  if (!useriddb.empty()) Call("utoandroidfid", {useriddb});
  adid = Store().GetString(kUserIdKey);
}

void tlivamatchAPI::UpDB() {
  if (androidjava) Call("UpdateLevelDB", {UserData::DB_PassLevel.Get(), UserData::DB_Coin.Get()});
}

// Reads the values back through the getters, so a setter must write to the store before it calls
// this. The phone side gets them by position: icon, frame, level, name, team id.
void tlivamatchAPI::setuserbase() {
  Call("setuserbase", {getmyusericon(), std::to_string(getmyusericonf()), UserData::DB_PassLevel.Get(),
                       getmyname(), getmyteamid()});
}

// A player who has not chosen a name is called "Player" in the language of the game.
std::string tlivamatchAPI::getmyname() { return Store().GetString(kNameKey, Text("Player")); }

void tlivamatchAPI::setmyname(const std::string& name) {
  Store().SetString(kNameKey, name);
  Call("setmyname", {name});
  setuserbase();
}

std::string tlivamatchAPI::getmyusericon() { return Store().GetString(kIconKey, "0"); }

void tlivamatchAPI::setmyusericon(std::string_view icon) {
  Store().SetString(kIconKey, icon);
  setuserbase();
}

int tlivamatchAPI::getmyusericonf() { return Store().GetInt(kFrameKey); }

void tlivamatchAPI::setmyusericonf(int frame) {
  Store().SetInt(kFrameKey, frame);
  setuserbase();
}

// Until something is stored, the id and the name read as the text "0", so a test for an empty
// string does not find a player without a team.
std::string tlivamatchAPI::getmyteamid() { return Store().GetString(kTeamIdKey, "0"); }
std::string tlivamatchAPI::getmyteamname() { return Store().GetString(kTeamNameKey, "0"); }
int tlivamatchAPI::getmyteamicon() { return Store().GetInt(kTeamIconKey); }

void tlivamatchAPI::setmyteamid(const std::string& id) {
  LogInfo("homeandroid setmyteam2id  {}", id);
  Store().SetString(kTeamIdKey, id);
}

void tlivamatchAPI::Setmyteamname(const std::string& name) { Store().SetString(kTeamNameKey, name); }

// An empty text or the word "null" leaves the stored icon as it was.
void tlivamatchAPI::Setmyteamicon(const std::string& icon) {
  if (icon != "null" && !icon.empty()) Store().SetInt(kTeamIconKey, ParseInt(icon));
}

// Memory and store change together; `LoadProfile` brings the line back in the next run.
void tlivamatchAPI::levelline(const std::string& line) {
  LevelLineStr = line;
  Store().SetString(kLevelLineKey, line);
}

// An id that `getadsid` has made up counts as the first one too, so an id that arrives after it is
// ignored.
void tlivamatchAPI::setadsid(const std::string& id) { KeepFirstId(kUserIdKey, id, adid); }
void tlivamatchAPI::setfbid(const std::string& id) { KeepFirstId(kSocialIdKey, id, useriddb); }

void tlivamatchAPI::fbloginok(const std::string& name) {
  UserData::fbloginstate.Set(true);
  // The name fits if its first nine characters are already all of it, which spares a separate
  // count of characters.
  const bool fits = FirstCharacters(name, kLongestSocialName) == name;
  std::string shown(fits ? std::string_view(name) : FirstCharacters(name, kCutSocialName));
  // This comes after the cut, so the result can be shorter than eight: "Ann,Lee|Smith" is cut to
  // "Ann,Lee|" and ends as "AnnLee". Both marks are single bytes that never occur inside a longer
  // UTF-8 character, so erasing by `char` splits none.
  std::erase_if(shown, [](char c) { return c == ',' || c == '|'; });
  Store().SetString(kSocialNameKey, shown);
  social_name_known(shown);
  UpDB();
}

// Sends the stored name through the same signal as a fresh sign-in, so listeners need only one
// path. Without a stored name it stays silent.
void tlivamatchAPI::readfbname() {
  if (const std::string name = Store().GetString(kSocialNameKey); !name.empty()) social_name_known(name);
}

// The picture comes later, through the callback. A failed request or an unreadable picture only
// leaves a warning, and the avatar stored before stays.
void tlivamatchAPI::GetImage(const std::string& address) {
  services().http.Get({.url = address, .most_bytes = kMostAvatarBytes}, [](const HttpResponse& response) {
    if (!response.ok()) return LogWarning("No avatar: {}", response.error);
    const std::optional<Bitmap> image = services().images.Decode(response.body);
    if (!image) return LogWarning("No avatar: the reply is not a picture");
    // Kept even when no profile card is there to show it: dropping it would lose the player's picture until
    // the next sign-in.
    SaveSprite(*image);
    avatar_known(Picture(*image));
  });
}

// Whatever format the picture came in, it is stored as PNG, and as Base64 because the store keeps
// it as a string. `readicon` undoes both steps in reverse order.
void tlivamatchAPI::SaveSprite(const Bitmap& image) {
  Store().SetString(kAvatarKey, EncodeBase64(services().images.Encode(image, ImageCodec::Format::kPng)));
  // One number cannot describe an oblong picture, so `readicon` takes the size from the image itself.
  Store().SetInt(kAvatarSizeKey, image.height);
}

void tlivamatchAPI::readicon() {
  const std::string stored = Store().GetString(kAvatarKey);
  if (stored.empty()) return;
  const std::optional<std::string> png = DecodeBase64(stored);
  // Bad Base64 and bad picture data both end as an empty `image`, so one check below covers them.
  std::optional<Bitmap> image = png ? services().images.Decode(*png) : std::nullopt;
  if (!image) return LogWarning("The stored avatar is damaged");
  avatar_known(Picture(std::move(*image)));
}

const std::string& tlivamatchAPI::getadsid() {
  // Both places are checked, so that an id missing from either is replaced in both and they cannot
  // differ afterwards.
  if (adid.empty() || Store().GetString(kUserIdKey).empty()) {
    adid = "vantorid" + Ulti::GetTimeStamp();
    Store().SetString(kUserIdKey, adid);
  }
  return adid;
}

void tlivamatchAPI::upuserdata() {
  // The exchange stands first, so the first call claims the only upload of the run and later calls
  // return at once, even if that upload failed.
  if (std::exchange(upload_started, true) || addresses.progress_server.empty()) return;
  const bool debug = Configuration::debugmode;
  // The id and the country are percent-encoded because a character such as "&" in them would
  // otherwise end the parameter early. In debug mode both `tc` and `country` are "all".
  const std::string url =
      fmt::format("{}/nestmerge3/vantortoupdate.php?userid={}&uimage=&ulevel={}&tc={}&country={}&ugold={}",
                  addresses.progress_server, PercentEncode(getadsid()), UserData::DB_PassLevel.Get(),
                  debug ? "all" : "Android", debug ? "all" : PercentEncode(mycity), UserData::DB_Coin.Get());
  services().http.Get({.url = url}, [](const HttpResponse& response) {
    if (!response.ok()) LogWarning("The progress was not uploaded: {}", response.error);
  });
}

// The list is parsed on the first call and then kept; callers get a reference to that shared list,
// not a copy.
const std::vector<DownloadData>& tlivamatchAPI::gettopdata() {
  // No server sends this list at present, so it is always the built-in one.
  if (top_players.empty()) top_players = ParseTopPlayers("");
  return top_players;
}

}  // namespace tilva
