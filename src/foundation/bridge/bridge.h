#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_static.h"
#include "engine/core/signal.h"
#include "foundation/bridge/android_activity.h"
#include "foundation/bridge/top_players.h"

namespace tilva {

struct Bitmap;
class Picture;

/// The one way between the game and the phone side. Every scene holds one; the first is kept for the run.
/// Its operations are static, and those that call the phone side do nothing while there is none.
class tlivamatchAPI final : public Component {
 public:
  static inline Ref<tlivamatchAPI> Instance;

  /// Switches purchases, videos and analytics off.
  static inline bool& isapk = GameStatic(false);
  static inline bool& iosdebug = GameStatic(false);
  /// The player's group of level variants: "A", "B" or "C".
  static inline std::string& LevelLineStr = GameStatic<std::string>("C");
  /// The price tier; "pianyi" halves the coin prices of boosters.
  static inline std::string& myjiage = GameStatic<std::string>("gui");
  static inline bool& vipapple = GameStatic(true);
  static inline bool& hidevip = GameStatic(false);
  /// The legacy board shows its tutorials.
  static inline bool& guideflag = GameStatic(true);
  /// The pass level from which the legacy board's back button works.
  static inline int& configexit = GameStatic(0);
  /// The feedback page has been opened.
  static inline bool& paying = GameStatic(false);
  /// The advertising id, or the one made up in its place; empty until there is either.
  static inline std::string& adid = GameStatic<std::string>();
  /// The social account's id.
  static inline std::string& useriddb = GameStatic<std::string>();

  // News for the screens that happen to exist.

  /// A purchase has been recorded, and its items are about to be granted.
  static inline Signal<>& purchase_recorded = GameStatic<Signal<>>();
  /// `update1` has raised the pass level and is about to load the home.
  static inline Signal<>& level_skipped = GameStatic<Signal<>>();
  static inline Signal<>& share_completed = GameStatic<Signal<>>();
  static inline auto& social_name_known = GameStatic<Signal<const std::string&>>();
  static inline auto& avatar_known = GameStatic<Signal<const Picture&>>();

  /// A callback from the phone side, by name; false when there is none such. An error ends only the callback.
  static bool Receive(std::string_view callback, const std::string& text = {});

  // Purchases.

  /// Nothing is granted until the store reports success.
  static void Pay(const std::string& product_key, bool from_shop);
  /// The store's price of a SKU; the SKU itself when none has arrived.
  static std::string GetPayPrice(std::string_view sku);
  /// Prepares the connection to the store.
  static void readPay();
  static void tilvapaysuccess(const std::string& product_key);
  static void buyshopok(const std::string& product_key, bool from_shop);

  // Advertising.

  /// Whether a rewarded video is ready.
  static bool checkad(std::string_view placement);
  /// The listener's `VideoCallBack` follows if the video is watched to its end.
  static void ShowVideoAd(std::string_view placement);
  /// `placement` is "Win", "Lose", "ReStart" or "Exit".
  static void ShowInterstitialAd(std::string_view placement);

  // Analytics.

  static void InitGa();
  static void UpdataALY(const std::string& line);
  static void clog(std::string_view name, std::string_view value);
  static void clogInt(std::string_view name, std::string_view value);
  /// The line of a level that the player backs out of.
  static void candylogs(std::string_view moves_made, std::string_view moves, std::string_view seconds);
  static void wincoins(int amount, bool doubled);
  static void xizhaolog();
  static void GAengterlevel(const std::string& level);
  static void GACompletelevel(const std::string& level);
  static void GAFaillevel(const std::string& level);
  /// An event that is sent once for each install.
  static void googleeventone(const std::string& event);

  // The player's profile.

  static std::string getmyname();
  static void setmyname(const std::string& name);
  static std::string getmyusericon();
  static void setmyusericon(std::string_view icon);
  /// The avatar's frame.
  static int getmyusericonf();
  static void setmyusericonf(int frame);
  static std::string getmyteamid();
  static std::string getmyteamname();
  static int getmyteamicon();
  /// Raise `social_name_known` and `avatar_known` with what is stored, if anything.
  static void readfbname();
  static void readicon();
  /// Downloads, shows and stores the avatar.
  static void GetImage(const std::string& address);

  // The game's server.

  static const std::string& getadsid();
  /// Uploads the player's progress, once a run.
  static void upuserdata();
  static const std::vector<DownloadData>& gettopdata();

  // Other services of the phone.

  /// The store's rating page, and the feedback page.
  static void haoping1();
  static void haoping2();
  static void sharefacebookvantor();
  static void savedatavantor();

  // Steps of the home.

  /// Shortly opens the offline reward if one is due, else the play panel.
  static void openui();
  /// Opens the play panel once a new fish has been admired.
  static void openuifish();
  /// Grants a skipped level and reports it as `event`.
  static void update1(std::string_view event);

  // Debugging.

  /// 1 in a debug build.
  static int getDebug();
  static void addebug();
  static void debugins();
  static void debugvideo();

  // Hooks that report nothing at present.

  static void ExitAndLose(std::string_view /*placement*/) {}
  static void DDB(std::string_view) {}
  static void testdb(const auto&...) {}
  static void dd1() {}
  static void dd2() {}
  static void dd3() {}
  static void eventgg() {}
  static void sdkclicupgg() {}

 private:
  static inline Ref<AndroidActivity> androidjava;
  /// The placement of the last video that was asked for.
  static inline std::string& lastid = GameStatic<std::string>("a");
  /// The player's region.
  static inline std::string& mycity = GameStatic<std::string>("world");

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnAppPause(bool paused) override;

  static void Call(std::string_view method, const AndroidActivity::Arguments& arguments = {});
  static void CallUnlessApk(std::string_view method, const AndroidActivity::Arguments& arguments = {});

  static void UpDB();
  static void setuserbase();
  static void setadsid(const std::string& id);
  static void setfbid(const std::string& id);
  static void fbloginok(const std::string& name);
  static void setmyteamid(const std::string& id);
  static void Setmyteamname(const std::string& name);
  static void Setmyteamicon(const std::string& icon);
  static void levelline(const std::string& line);
  static void googletextpritilva(const std::string& price_list);
  static void VideoAdCallBacktilva();
  static void debugv();
  static void shareok();
  static void GaEventLevel(int index, const std::string& level);
  static void SaveSprite(const Bitmap& image);
  /// Takes the ids and the level line from the store, and tells the phone side who is playing.
  static void LoadProfile();
};

}  // namespace tilva
