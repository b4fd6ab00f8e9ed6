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

/// When the next life arrives, by `Ulti::GetNowTime`; 0 while none is on its way.
constexpr UserData::Value<int> targetTime{"tilvaResidueTime"};

void StartWaiting() { targetTime.Set(Ulti::GetNowTime() + ResLoveTime); }

}  // namespace

bool Spend() {
  if (GetUserLoveCount() <= 0) return false;
  // Lives that were filled by a win or a gift leave an old time behind.
  const bool was_full = UserData::QelLoveCount.Get() >= iLoveMaxAll;
  UserData::DelLoveCount(1);
  if (was_full || targetTime.Get() == 0) StartWaiting();
  return true;
}

void Add(int lives) {
  UserData::AddLoveCount(std::min(lives, iLoveMaxAll - GetUserLoveCount()));
  if (GetUserLoveCount() >= iLoveMaxAll) targetTime.Set(0);
}

void StartIfStopped() {
  if (targetTime.Get() == 0 && GetUserLoveCount() < iLoveMaxAll) StartWaiting();
}

void Tick() {
  if (targetTime.Get() == 0 || Ulti::GetNowTime() < targetTime.Get()) return;
  StartWaiting();
  Add(1);
}

void CatchUp() {
  StartIfStopped();
  const int due = targetTime.Get();
  if (due == 0 || Ulti::GetNowTime() < due) return;
  const int earned = (Ulti::GetNowTime() - due) / ResLoveTime + 1;
  targetTime.Set(due + earned * ResLoveTime);
  Add(earned);
}

std::string Countdown() {
  if (const int infinite = UserData::GetLoveInfinite(); infinite > 0) return MinutesAndSeconds(infinite);
  if (GetUserLoveCount() >= iLoveMaxAll) return Text("Full");
  return MinutesAndSeconds(std::max(0, targetTime.Get() - Ulti::GetNowTime()));
}

}  // namespace tilva::life_clock
