/*
 * Reads a time in ISO form and gives a clock that stands at it in its own zone, failing on
 * half-read text and impossible days or zones.
 */
#include "devtools/drive/iso_time.h"

#include <ctime>

#include "engine/core/errors.h"

namespace tilva {
namespace {

constexpr long kHour = 60 * 60;
constexpr long kFarthestBehind = -12 * kHour, kFarthestAhead = 14 * kHour;

}  // namespace

ManualClock ClockAt(const std::string& iso_time) {
  std::tm parts{};
  const char* end = strptime(iso_time.c_str(), "%Y-%m-%dT%H:%M:%S%z", &parts);
  const CalendarTime time{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
  // strptime lets 30 February through. Turned into seconds and back, it lands on 2 March, and the
  // changed day gives it away.
  const bool day_exists = CalendarTime::FromSecondsSince1970(time.SecondsSince1970()).day == time.day;
  // The clocks of the world lie from 12 hours behind to 14 ahead.
  const bool zone_exists = parts.tm_gmtoff >= kFarthestBehind && parts.tm_gmtoff <= kFarthestAhead;
  if (end == nullptr || *end != '\0' || !day_exists || !zone_exists)
    Fail("{} is not a time like 2027-03-02T10:00:00+00:00", iso_time);
  return ManualClock(time, static_cast<int>(parts.tm_gmtoff));
}

}  // namespace tilva
