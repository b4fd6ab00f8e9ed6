#pragma once

#include <optional>

/// The seven-day calendar. A day that is missed does not start it afresh.
namespace tilva::sign_in {

inline constexpr int kDays = 7;

/// How many days of the calendar are ticked: none again once a full week lies behind a new day.
int DaysTaken();
/// Books today, and gives its day from 1 to 7; nothing when today is taken already.
std::optional<int> TakeToday();

}  // namespace tilva::sign_in
