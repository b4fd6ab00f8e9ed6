/*
 * Plans a series of notifications when the game is paused and cancels them when the player
 * returns. A switch in the settings store, turned on by level and absence, decides whether
 * anything is planned. The first component to find it on at creation is kept across scenes, and
 * from then on the others ignore pauses.
 */
#include "foundation/bridge/reminders.h"

#include "engine/core/scene.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/util/ulti.h"

namespace tilva {
namespace {

constexpr char kSwitchedOnKey[] = "tilvaopenph";
constexpr char kLastCheckKey[] = "tilvaopenpushtimes";
constexpr int kFirstRemindedLevel = 11;
constexpr int kAbsenceSeconds = 40000;

// Seconds from the pause: 1, 2, 3, 5, 6, 7, 15 and 30 times 84600, which is 23.5 hours.
constexpr int kDelays[] = {84600, 169200, 253800, 423000, 507600, 592200, 1269000, 2538000};
constexpr int kDebugDelay = 1;
constexpr const char* kTexts[] = {"Your fish miss you!", "Your lives are full. Dive back in!",
                                  "New treasures are waiting on the reef."};

// The factor is `LL` because the longest delay gives 2,538,000,000 milliseconds, more than a
// 32-bit int holds.
void Plan(int delay, std::string_view text_key) {
  services().device.ScheduleNotification(
      {.utc_milliseconds = services().clock.UtcMilliseconds() + delay * 1000LL,
       .title = "Tilva",
       .text = Text(text_key)});
}

}  // namespace

void gameph::OnCreate() {
  if (GPUSH || !openpush()) return;
  GPUSH = this;
  KeepAcrossScenes(object());
  // The player is back; what the last run planned is moot.
  services().device.CancelNotifications();
}

void gameph::OnAppPause(bool paused) {
  if (GPUSH && GPUSH != this) return;
  if (!paused) return services().device.CancelNotifications();
  if (openpush()) PushToDay();
}

// The time is measured between checks, and a check that fails also restarts it. After one at
// 100000, a check at 139999 is a second short; the next at 180000 then switches reminders on. The
// very first check only records its time.
bool gameph::openpush() {
  SettingsStore& store = services().store;
  if (store.GetInt(kSwitchedOnKey) == 1) return true;
  if (UserData::DB_PassLevel.Get() < kFirstRemindedLevel) return false;

  const int64_t last_check = store.GetInt64(kLastCheckKey);
  const int64_t now = Ulti::GetNowTime();
  store.SetInt(kLastCheckKey, now);
  if (last_check <= 0 || now - last_check < kAbsenceSeconds) return false;
  store.SetInt(kSwitchedOnKey, 1);
  return true;
}

void gameph::PushToDay() {
  if (tlivamatchAPI::iosdebug) Plan(kDebugDelay, kTexts[0]);
  for (size_t i = 0; i < std::size(kDelays); ++i) Plan(kDelays[i], kTexts[i % std::size(kTexts)]);
}

}  // namespace tilva
