/*
 * Chooses the refill difficulty and keeps small settings in the store under fixed keys. Failures
 * and bought moves raise a counter that belongs to the current pass level, and that counter picks
 * the gear. Double rewards are one stored end time, extended and tested against the same clock.
 */
#include "foundation/player/configuration.h"

#include <algorithm>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"

namespace tilva::Configuration {
namespace {

constexpr int kLastOpeningLevel = 5;
constexpr Difficulty kOpeningDifficulty{10, 5};

constexpr char kDoubleEndKey[] = "tilvaquenbrol_Double";
constexpr char kBackgroundKey[] = "tilvaBackground_Unlock";
constexpr char kDecorationKey[] = "tilvaBackground_Unlock_Index";
constexpr char kMapScrollKey[] = "tilvaUI_Map_MoveLevel";

SettingsStore& Store() { return services().store; }

// The pass level is part of the key, so a new one starts counting from 0 without a reset.
std::string FailuresKey() { return "tilvadbfl_" + std::to_string(UserData::DB_PassLevel.Get()); }

std::string BoxClaimedKey(int background) {
  return "tilvaBackground_Unlocked_Box_" + std::to_string(background);
}

}  // namespace

Difficulty loadgamenandu() {
  if (UserData::DB_PassLevel.Get() <= kLastOpeningLevel) return kOpeningDifficulty;
  // The clamp keeps the index inside the gears: one failure gives {90, 7}, while 3 and 8 both give
  // {100, 5}.
  return difficultyGear[std::clamp<int>(Store().GetInt(FailuresKey()), 0, difficultyGear.size() - 1)];
}

void CountFailure() { Store().SetInt(FailuresKey(), Store().GetInt(FailuresKey()) + 1); }

// Counting comes before reading, so the returned gear already includes this purchase. Up to level
// 5 the answer stays {10, 5}.
Difficulty buysetpnandu() {
  CountFailure();
  return loadgamenandu();
}

std::string GetDoubleTime() { return Store().GetString(kDoubleEndKey, "0"); }

void AddDoubleTime(int minutes) {
  // A running end is extended and a past one gives way to now: with now at 400, ten minutes turn
  // 1000 into 1600 and 300 into 1000.
  const int64_t start = std::max(ParseInt<int64_t>(GetDoubleTime()), Ulti::GetCurrentSecond());
  Store().SetString(kDoubleEndKey, std::to_string(start + minutes * int64_t{60}));
}

bool Doubleing() { return Ulti::GetCurrentSecond() < ParseInt<int64_t>(GetDoubleTime()); }

int Get_Background_Unlock() { return Store().GetInt(kBackgroundKey); }
void Set_Background_Unlock(int value) { Store().SetInt(kBackgroundKey, value); }
int Get_Background_Index() { return Store().GetInt(kDecorationKey); }
void Set_Background_Index(int value) { Store().SetInt(kDecorationKey, value); }

// The store is flushed as the frame ends, which keeps the mark together with the rewards that it stands for.
bool Get_Background_Unlocked_Box(int current) { return Store().GetInt(BoxClaimedKey(current)) == 0; }
void Use_Background_Unlocked_Box(int current) { Store().SetInt(BoxClaimedKey(current), 1); }
void Res_Background_Unlocked_Box(int current) { Store().SetInt(BoxClaimedKey(current), 0); }

int GetMapMoveLevel() { return Store().GetInt(kMapScrollKey, 1); }
void SetMapMoveLevel(int level) { Store().SetInt(kMapScrollKey, level); }

}  // namespace tilva::Configuration
