/*
 * Keeps the battle pass's rules over values in the settings store. Two sets of progress run side
 * by side: the level and keys that wins advance, and the card and bar that record what the panel
 * has shown. EarnKeys feeds the first through addmyCount, which marks levels as filled; CanClaim
 * and Claim work from those marks. UpdateTime moves the season between its open and hidden phases
 * and wipes everything when an open one ends, so it has to run before anything that should count
 * for the current season.
 */
#include "meta/battle_pass/pass_rules.h"

#include <algorithm>
#include <string>

#include "engine/core/errors.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"
#include "foundation/player/user_value.h"
#include "foundation/rewards/grants.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"
#include "meta/store/pay_manager.h"

namespace tilva::tongxingzhengdata {
namespace {

using UserData::Store;

// Each row has the keys, then the free reward and its count, then the VIP one: level 7 takes 3
// keys and gives 1 hammer, or 3 bombs with VIP. The keys must be at least 1, since KeyShare
// divides by them and addmyCount counts down by them. Rows left out would compile as zeros.
constexpr ChengJiuTable kLevels[kLastLevel] = {
    {1, item::kRocket, 1, item::kHammer, 2},          // 1
    {1, item::kCoins, 200, item::kBomb, 2},           // 2
    {1, item::kBomb, 1, item::kArrow, 2},             // 3
    {1, item::kHammer, 1, item::kCannon, 2},          // 4
    {1, item::kCoins, 200, item::kColourBall, 2},     // 5
    {1, item::kRocket, 1, item::kRocket, 3},          // 6
    {3, item::kHammer, 1, item::kBomb, 3},            // 7
    {3, item::kBomb, 1, item::kArrow, 3},             // 8
    {3, item::kColourBall, 2, item::kColourBall, 2},  // 9
    {3, item::kRocket, 1, item::kHammer, 2},          // 10
    {3, item::kHammer, 1, item::kArrow, 2},           // 11
    {5, item::kArrow, 1, item::kCannon, 2},           // 12
    {5, item::kCoins, 200, item::kColourBall, 2},     // 13
    {5, item::kHammer, 1, item::kCoins, 2000},        // 14
    {5, item::kRocket, 200, item::kBomb, 2},          // 15
    {5, item::kHammer, 1, item::kHammer, 2},          // 16
    {8, item::kBomb, 1, item::kArrow, 2},             // 17
    {8, item::kCoins, 200, item::kCannon, 2},         // 18
    {8, item::kColourBall, 1, item::kShuffle, 2},     // 19
    {8, item::kShuffle, 1, item::kRocket, 3},         // 20
    {8, item::kHammer, 1, item::kBomb, 3},            // 21
    {10, item::kBomb, 1, item::kBomb, 2},             // 22
    {10, item::kRocket, 1, item::kColourBall, 2},     // 23
    {10, item::kHammer, 1, item::kHammer, 3},         // 24
    {10, item::kBomb, 1, item::kArrow, 3},            // 25
    {10, item::kArrow, 1, item::kCannon, 3},          // 26
    {10, item::kCannon, 1, item::kShuffle, 3},        // 27
    {10, item::kCoins, 200, item::kLife, 5},          // 28
    {10, item::kBomb, 1, item::kRocket, 2},           // 29
    {10, item::kHammer, 1, item::kBomb, 3},           // 30
    {10, item::kBomb, 3, item::kColourBall, 3},       // 31
};

// These names are where players' progress is stored, so renaming one loses what was saved under
// it.
constexpr UserData::Value<int> kLevel{"tilvatxzdbnowindex", 1};
constexpr UserData::Value<int> kKeys{"tilvatxzdbMyTaskCount"};
constexpr UserData::Value<bool> kVip{"tilvatxzdbVIP"};
constexpr UserData::Value<int> kKeysForHome{"tilvaquenbrol_UI_Pass_NewKey"};
constexpr UserData::Value<int> kCard{"tilvaUI_Pass_Card", 1};
constexpr UserData::Value<int> kBarLevel{"tilvaUI_Pass_Progress_Index", 1};
constexpr char kBarFill[] = "UI_Pass_Progress";

// Flags of each level, whose number follows the key.
constexpr char kFilled[] = "tilvatxzdbnowindexkeyi";
constexpr char kFreeClaimed[] = "tilvatxzdbnowindexok";
constexpr char kVipClaimed[] = "tilvatxzdbnowindexok_vip";

std::string FlagKey(const char* flag, int level) { return flag + std::to_string(level); }
std::string ClaimKey(int level, bool isvip) { return FlagKey(isvip ? kVipClaimed : kFreeClaimed, level); }
std::string ClockKey(const char* name) { return std::string("tilva") + name; }

// A stored 0 reads as 1 and a stored 40 as 31, so a damaged value cannot make `table` throw. The
// setters store what they are given.
int LevelIn(const UserData::Value<int>& stored) { return std::clamp(stored.Get(), 1, kLastLevel); }

/// A phase of the season: the name of its stored end, and its seconds.
struct Phase {
  const char* end;
  int length;
};
constexpr Phase kOpen{Configuration::pass_end, Configuration::pass_time};
constexpr Phase kHidden{Configuration::pass_start, Configuration::pass_hide_time};

void StartClock(const Phase& phase) {
  Store().SetString(ClockKey(phase.end), std::to_string(Ulti::GetCurrentSecond() + phase.length));
}

/// 0 until the phase has first begun. An end further off than the whole phase, which a clock put back
/// leaves, is brought in to a whole phase from now, as the lives' clock is.
int64_t EndOf(const Phase& phase) {
  // Text that is missing or is no number counts as 0, a phase that has not begun.
  const int64_t end = TryParseInt<int64_t>(Store().GetString(ClockKey(phase.end))).value_or(0);
  // For a phase of 100 seconds with its end at 1100, a clock put back to 900 allows 1000 at most,
  // so the end becomes 1000.
  if (end <= Ulti::GetCurrentSecond() + phase.length) return end;
  StartClock(phase);
  return Ulti::GetCurrentSecond() + phase.length;
}

}  // namespace

const ChengJiuTable& table(int level) {
  if (level < 1 || level > kLastLevel) Fail("the pass has no level {}", level);
  return kLevels[level - 1];
}

int gettaskCount(int level) { return table(level).taskCount; }

bool IsHidden() { return Store().GetInt(ClockKey(Configuration::pass_state)) != 0; }

bool UpdateTime() {
  const bool hidden = IsHidden();
  const Phase& phase = hidden ? kHidden : kOpen;
  if (EndOf(phase) == 0) StartClock(phase);
  if (Ulti::GetCurrentSecond() < EndOf(phase)) return !hidden;

  // The new state and its clock are stored before ResetData sends `season_wiped`, so whoever hears
  // it already finds the pass hidden. Only the end of an open season wipes; the end of a hidden
  // phase has nothing to clear.
  Store().SetInt(ClockKey(Configuration::pass_state), !hidden);
  StartClock(hidden ? kOpen : kHidden);
  if (!hidden) ResetData();
  return false;
}

// Never below 0: until the clock notices the season's end, a count below 0 would be shown.
int64_t SecondsLeft() {
  const int64_t end = EndOf(kOpen);
  // Before the first season's clock has started, the whole length is shown.
  return end == 0 ? kOpen.length : std::max<int64_t>(end - Ulti::GetCurrentSecond(), 0);
}

void ResetData() {
  clearmyyaoshicount();
  settasknowindex(1);
  kVip.Set(false);
  for (int level = 1; level <= kLastLevel; ++level) {
    // With a number after it, kLevel.key names a separate entry, so the level set to 1 above
    // stays.
    for (const char* flag : {kVipClaimed, kFreeClaimed, kFilled, kLevel.key}) {
      Store().SetInt(FlagKey(flag, level), 0);
    }
  }
  SetCard(1);
  // The fill goes before the index because SetProgressIndex sends `progress_stale`, and a listener
  // should find the bar already empty.
  SetProgress(0);
  SetProgressIndex(1);
  season_wiped();
}

int gettasknowindex() { return LevelIn(kLevel); }
void settasknowindex(int index) { kLevel.Set(index); }

int gettaskmyCount() { return kKeys.Get(); }
void SetMyCount(int keys) { kKeys.Set(keys); }
void clearmyyaoshicount() { SetMyCount(0); }

// 1 of level 7's 3 keys gives about .33; without the cast the division would give 0.
float KeyShare() { return static_cast<float>(gettaskmyCount()) / gettaskCount(gettasknowindex()); }

bool IsComplete() { return gettasknowindex() == kLastLevel && gettaskmyCount() >= gettaskCount(kLastLevel); }

void addmyCount(int count) {
  const int level = gettasknowindex();
  const int total = gettaskmyCount() + count;
  const int need = gettaskCount(level);
  if (total < need) return SetMyCount(total);
  // The last level is marked only once the panel's bar has shown it; until then its keys start again.
  if (GetProgressIndex() == kLastLevel) {
    Store().SetInt(FlagKey(kFilled, level), 1);
    return SetMyCount(need);
  }
  updatetask();
  clearmyyaoshicount();
  // Adding 2 keys to an empty level 6, which needs 1, marks it, moves to level 7 and leaves 1 key
  // there. Each round takes off at least 1 key, so this ends.
  addmyCount(total - need);
}

void updatetask() {
  const int level = gettasknowindex();
  if (level + 1 > kLastLevel) return clearmyyaoshicount();
  Store().SetInt(FlagKey(kFilled, level), 1);
  settasknowindex(level + 1);
}

void EarnKeys(bool first_win) {
  if (!UpdateTime()) return;
  // The card, which trails the keys until the panel is opened, sets the need.
  if (gettaskmyCount() >= gettaskCount(GetCard()) || !first_win) return;
  // With the card on level 1, which needs 1 key, a player who holds 1 of level 7's 3 keys has
  // already returned above.
  const int keys = Configuration::Doubleing() ? 2 : 1;
  kKeysForHome.Set(keys);
  addmyCount(keys);
}

bool checklingqustatic(int level, bool) { return Store().GetInt(FlagKey(kFilled, level)) == 1; }
bool checklingquok(int level, bool isvip) { return Store().GetInt(ClaimKey(level, isvip)) == 1; }
void linqu(int level, bool isvip) { Store().SetInt(ClaimKey(level, isvip), 1); }

bool CanClaim(int level, bool isvip) {
  return checklingqustatic(level) && !checklingquok(level, isvip) && (!isvip || checkvip());
}

bool Claim(int level, bool isvip) {
  if (!CanClaim(level, isvip)) return false;
  // Marked before it is paid, so a second claim made during the payment is refused.
  linqu(level, isvip);
  const ChengJiuTable& row = table(level);
  isvip ? PayManager::SendProductID(row.payRewardID, row.payRewardCount)
        : PayManager::SendProductID(row.freeRewardID, row.freeRewardCount);
  return true;
}

bool HasRewardWaiting() {
  // Stops at the card: with levels 1 to 6 filled but the card still on 1, only level 1's rewards
  // count.
  for (int level = 1; level <= GetCard(); ++level) {
    if (CanClaim(level, false) || CanClaim(level, true)) return true;
  }
  return false;
}

bool checkvip() { return kVip.Get(); }

void vip() {
  kVip.Set(true);
  // The VIP rewards of levels already filled can be claimed from this moment.
  red_dot_stale();
}

int GetCard() { return LevelIn(kCard); }

void SetCard(int level) {
  kCard.Set(level);
  // HasRewardWaiting looks no further than the card, so moving the card can change its answer.
  red_dot_stale();
}

int GetProgressIndex() { return LevelIn(kBarLevel); }

void SetProgressIndex(int level) {
  kBarLevel.Set(level);
  progress_stale();
}

float GetProgress() { return Store().GetFloat(kBarFill); }
void SetProgress(float fill) { Store().SetFloat(kBarFill, fill); }

bool IsShownComplete() { return GetCard() == kLastLevel && GetProgress() >= 1; }

}  // namespace tilva::tongxingzhengdata
