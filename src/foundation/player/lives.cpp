// Lives and the other things that run until a stored time.

#include <algorithm>
#include <climits>

#include "engine/services/settings_store.h"
#include "foundation/player/user_data.h"
#include "foundation/util/saturating.h"
#include "foundation/util/ulti.h"

namespace tilva::UserData {
namespace {

constexpr char kInfiniteLivesEndKey[] = "tilvaqelGetLoveInfinite";
constexpr Value<int64_t> kNextLifeTime{.key = "tilvaResidueTime", .as_text = false};
/// No life is ever due further off than a whole refill.
constexpr int64_t kLongestWait = int64_t{iLoveMaxAll} * ResLoveTime;

std::string TimedBoosterEndKey(int id) { return "tilvaNSkilltime" + std::to_string(id); }

/// An end that has passed is cleared. What is left beyond an `int` reads as the most that it holds.
int SecondsLeft(std::string_view end_key) {
  const int64_t end = Store().GetInt64(end_key);
  const int64_t now = Ulti::GetNowTime();
  if (end > 0 && end > now) return static_cast<int>(std::min<int64_t>(end - now, INT_MAX));
  Store().SetInt(end_key, 0);
  return 0;
}

// Adds to what is left, so a running timer grows and an expired one starts from now: 100 seconds
// left plus 1800 end 1900 from now.
void Extend(std::string_view end_key, int64_t seconds) {
  Store().SetInt(end_key, Ulti::GetNowTime() + SecondsLeft(end_key) + seconds);
}

}  // namespace

void addTimeSkill(int id, int minutes) { Extend(TimedBoosterEndKey(id), int64_t{minutes} * 60); }

int GetSkillTime(int id) { return SecondsLeft(TimedBoosterEndKey(id)); }

int GetLoveInfinite() { return SecondsLeft(kInfiniteLivesEndKey); }

int GetUserLoveCount() {
  if (QelLoveCount.Get() < 0) QelLoveCount.Set(0);
  // Infinite lives read as a full 5, whatever count is stored beneath them.
  return GetLoveInfinite() > 0 ? iLoveMaxAll : QelLoveCount.Get();
}

void DelLoveCount(int num) {
  // Infinite lives cost nothing. The count is a stock, so taking 3 from 2 leaves 0.
  if (GetLoveInfinite() == 0 && GetUserLoveCount() > 0) QelLoveCount.Add(-num);
}

void AddLoveCount(int num) {
  if (num <= 0) return;
  const int count = std::max(QelLoveCount.Get(), 0);
  // Each life given brings the full time 1800 seconds nearer. The count before the gift decides,
  // since full lives have no refill to shorten.
  if (count < iLoveMaxAll) QelFullLoveTime.Add(-int64_t{num} * ResLoveTime);
  QelLoveCount.Set(SaturatingAdd(count, num));
  lives_given();
}

int64_t NextLifeTime() {
  const int64_t due = kNextLifeTime.Get();
  const int64_t now = Ulti::GetNowTime();
  if (due == 0 || (due >= now - kLongestWait && due <= now + kLongestWait)) return due;
  // The limit is 5 * 1800 = 9000 seconds: with now at 100000, a due time of 120000 becomes 100000
  // and one of 50000 becomes 91000.
  const int64_t repaired = due > now ? now : now - kLongestWait;
  kNextLifeTime.Set(repaired);
  return repaired;
}

void SetNextLifeTime(int64_t time) { kNextLifeTime.Set(time); }

void AddLoveFull() {
  // A surplus above 5 is kept rather than cut down to 5.
  if (QelLoveCount.Get() > iLoveMaxAll) return;
  QelFullLoveTime.Set(0);
  QelLoveCount.Set(iLoveMaxAll);
  lives_given();
}

void AddLoveInfinite(int seconds) {
  Extend(kInfiniteLivesEndKey, seconds);
  if (GetUserLoveCount() < iLoveMaxAll) {
    // `AddLoveFull` raises `lives_given` itself, so returning here avoids raising it twice.
    if (!add_hearts) return AddLoveFull();
    add_hearts(iLoveMaxAll);
    QelFullLoveTime.Set(0);
  }
  lives_given();
}

}  // namespace tilva::UserData
