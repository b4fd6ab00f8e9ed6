/*
 * Keeps the calendar in two stored values, the number of the last day taken and whether today is
 * taken.
 */
#include "meta/sign_in/sign_in_rules.h"

#include <algorithm>

#include "foundation/player/user_data.h"

namespace tilva::sign_in {
namespace {

/// The home hides its entry by this one.
constexpr UserData::Value<bool> kEntryDone{.key = "tilvaqiandao", .daily = true};

}  // namespace

int DaysTaken() {
  const int days = std::clamp(UserData::DB_QelSignNumber.Get(), 0, kDays);
  // A stored 7 with today still open gives 0, so the next booking is day 1.
  return days == kDays && !UserData::DB_SignOk.Get() ? 0 : days;
}

std::optional<int> TakeToday() {
  if (UserData::DB_SignOk.Get()) return std::nullopt;
  // Must be read before the flag is set: with a stored 7, `DaysTaken` would then give 7 instead of
  // 0, and the day would be 8.
  const int day = DaysTaken() + 1;
  UserData::DB_SignOk.Set(true);
  UserData::DB_QelSignNumber.Set(day);
  kEntryDone.Set(true);
  return day;
}

}  // namespace tilva::sign_in
