#include "meta/lives/life_clock.h"

#include <algorithm>

#include "foundation/player/user_data.h"
#include "foundation/text/text.h"
#include "foundation/util/clock_text.h"
#include "foundation/util/ulti.h"

namespace tilva::life_clock {
namespace {

using UserData::GetUserLoveCount;
using UserData::iLoveMaxAll;
using UserData::ResLoveTime;

/// No life is ever due further off than a whole refill.
constexpr int64_t kLongestWait = int64_t{iLoveMaxAll} * ResLoveTime;

void StartWaiting() { UserData::SetNextLifeTime(Ulti::GetNowTime() + ResLoveTime); }

int64_t Due() { return UserData::NextLifeTime(); }

}  // namespace

bool Spend() {
  if (GetUserLoveCount() <= 0) return false;
  // Lives that were filled by a win or a gift leave an old time behind.
  const bool was_full = UserData::QelLoveCount.Get() >= iLoveMaxAll;
  UserData::DelLoveCount(1);
  if (was_full || Due() == 0) StartWaiting();
  return true;
}

void Add(int lives) {
  UserData::AddLoveCount(std::min(lives, iLoveMaxAll - GetUserLoveCount()));
  if (GetUserLoveCount() >= iLoveMaxAll) UserData::SetNextLifeTime(0);
}

// Lives below the maximum with none on its way would never come back, so the clock starts again.
void StartIfStopped() {
  if (Due() == 0 && GetUserLoveCount() < iLoveMaxAll) StartWaiting();
}

void Tick() {
  if (Due() == 0 || Ulti::GetNowTime() < Due()) return;
  StartWaiting();
  Add(1);
}

void CatchUp() {
  StartIfStopped();
  const int64_t due = Due();
  if (due == 0 || Ulti::GetNowTime() < due) return;
  const int64_t earned = (Ulti::GetNowTime() - due) / ResLoveTime + 1;
  UserData::SetNextLifeTime(due + earned * ResLoveTime);
  Add(static_cast<int>(std::min<int64_t>(earned, iLoveMaxAll)));
}

std::string Countdown() {
  if (const int infinite = UserData::GetLoveInfinite(); infinite > 0) return MinutesAndSeconds(infinite);
  if (GetUserLoveCount() >= iLoveMaxAll) return Text("Full");
  return MinutesAndSeconds(
      static_cast<int>(std::clamp<int64_t>(Due() - Ulti::GetNowTime(), 0, kLongestWait)));
}

}  // namespace tilva::life_clock
