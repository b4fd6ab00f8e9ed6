// The bridge's rules for rewarded videos and interstitials.

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/bridge/bridge.h"
#include "foundation/bridge/bridge_listener.h"
#include "foundation/panels/toast.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

/// After this many interstitials in a day, leaving a level brings no more.
constexpr int kMostBeforeExit = 4;
// The first ten failed checks stay silent; from the eleventh on, each sends a `noads` line.
constexpr int kUnreportedFailedChecks = 10;

bool& video_ready = GameStatic(false);
int& failed_checks = GameStatic(0);

void SayVideoIsLoading() { ShowToast(Text("ADS is loading...")); }

void AnnounceAd() {
  if (BridgeListener::current) BridgeListener::current->OnAdRequested();
}

}  // namespace

bool tlivamatchAPI::checkad(std::string_view placement) {
  if (isapk || !androidjava) return false;
  // A yes is remembered, and the phone side is not asked again until `ShowVideoAd` has used the
  // video up.
  video_ready = video_ready || androidjava->Ask("CheckTilvaVideo") != 0;
  if (!video_ready && ++failed_checks > kUnreportedFailedChecks) clog("noads", placement);
  return video_ready;
}

void tlivamatchAPI::ShowVideoAd(std::string_view placement) {
  if (isapk) return;
  // The callback for a watched video brings no placement, so the reward is looked up by this one.
  lastid = placement;
  clog("video", placement);
  if (!androidjava) return;
  if (!checkad(placement)) {
    SayVideoIsLoading();
    return clog("adsokno", placement);
  }
  // Cleared before the video is shown, so the next check has to ask the phone side afresh.
  video_ready = false;
  clog("adssuccess", placement);
  AnnounceAd();
  Call("showVTilva");
}

void tlivamatchAPI::VideoAdCallBacktilva() {
  // A copy, since the reward may ask for the next video.
  const std::string placement = lastid;
  clog("VideoAdCallBack", placement);
  BridgeListener::current->VideoCallBack(placement);
}

void tlivamatchAPI::ShowInterstitialAd(std::string_view placement) {
  if (getDebug() == 1 || UserData::DB_QelPayIsSuccess.Get()) return;
  // The level in the configuration is itself still free of interstitials; they start with the one
  // after it.
  if (UserData::DB_PassLevel.Get() <= Configuration::insadslevel) return;
  const std::string count_key = "tilvatodayIns" + Ulti::GetNowTime_Day();
  const int count = services().store.GetInt(count_key);
  // The count takes in every placement, but only "Exit" is held to it: after four in a day,
  // leaving a level shows none, while a win can still bring a fifth. The day is part of the key,
  // so each day has its own count.
  if (placement == "Exit" && count >= kMostBeforeExit) return;

  clog("ins", placement);
  services().store.SetInt(count_key, count + 1);
  AnnounceAd();
  Call("tilvashowins");
}

// Shows the video without clearing `video_ready` or writing analytics lines for it, unlike
// `ShowVideoAd`.
void tlivamatchAPI::debugv() { checkad("debug") ? debugvideo() : SayVideoIsLoading(); }
void tlivamatchAPI::debugvideo() { Call("showVTilva"); }
void tlivamatchAPI::debugins() { Call("tilvashowins"); }
void tlivamatchAPI::addebug() { Call("tilvadebug"); }

}  // namespace tilva
