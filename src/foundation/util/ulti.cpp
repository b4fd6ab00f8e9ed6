/*
 * Reads the local clock as numbers, as date and time text and for weekend checks, and draws random
 * integers that leave out -1. Nothing is kept between calls, so each answer comes from a new
 * reading or draw.
 */
#include "foundation/util/ulti.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/time/random.h"
#include "foundation/player/configuration.h"

namespace tilva::Ulti {
namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int64_t kMillisecondsPerDay = 86'400'000;

}  // namespace

int64_t GetNowTime() {
  const int64_t milliseconds = services().clock.LocalMilliseconds();
  // Halves go to the even second.
  return std::llrint(milliseconds / 1000.0);
}

std::string GetTimeStamp() { return std::to_string(GetNowTime()); }

int64_t GetCurrentSecond() { return services().clock.LocalTicks() / Configuration::ticksToSecondsRatio; }

std::string GetNowTime_Day() {
  const CalendarTime now = services().clock.LocalTime();
  return fmt::format("{:04}{:02}{:02}", now.year, now.month, now.day);
}

std::string GetNowTime_Hours() {
  const CalendarTime now = services().clock.LocalTime();
  return fmt::format("{:02}_{:02}_{:02}", now.hour, now.minute, now.second);
}

bool IsWeekend() {
  const int weekday = services().clock.LocalTime().weekday;
  return weekday == kSaturday || weekday == kSunday;
}

int WeekendRemainingTimeSeconds() {
  if (!IsWeekend()) return 0;
  const int days = services().clock.LocalTime().weekday == kSaturday ? 2 : 1;
  // The end of the count is one second before the midnight that closes Sunday. On Saturday at
  // 12:00 that is 172799000 - 43200000 milliseconds, or 129599 seconds.
  const int64_t last_second = days * kMillisecondsPerDay - 1000;
  // The remainder is the time since local midnight, because the clock counts local milliseconds.
  // During Sunday's last second the difference is 0 to -999, which the division cuts to 0.
  return static_cast<int>((last_second - services().clock.LocalMilliseconds() % kMillisecondsPerDay) / 1000);
}

int RandomInt(int start, int end) {
  // -1 can come up only when `start` is at or below it and `end` is above it; other ranges are
  // drawn as they are.
  if (start > -1 || end <= -1) return RulesRandom().Int(start, end);
  // Draw from one value fewer and close the gap that -1 leaves.
  const int drawn = RulesRandom().Int(start, end - 1);
  // For -3 to 2 the draw gives -3 to 0: -3 and -2 stay, while -1 and 0 move up to 0 and 1.
  return drawn < -1 ? drawn : drawn + 1;
}

}  // namespace tilva::Ulti
