/*
 * Converts between seconds since 1970 and calendar fields, and keeps a clock that is set by hand.
 * The manual clock holds UTC as a base in milliseconds plus a count of frames. Setting the local
 * time replaces the base and clears the count, and each reading adds the two.
 */
#include "engine/services/wall_clock.h"

#include <chrono>
#include <cmath>

#include "engine/time/game_time.h"

namespace tilva {

namespace chrono = std::chrono;

CalendarTime CalendarTime::FromSecondsSince1970(std::int64_t seconds) {
  const chrono::sys_seconds moment{chrono::seconds(seconds)};
  // Rounds down, not towards zero, so that moments before 1970 keep a time of day from 0 up: -1 s
  // is 23:59:59 on 31 December 1969.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

std::int64_t CalendarTime::SecondsSince1970() const {
  const chrono::sys_days midnight = chrono::year(year) / month / day;
  // The time of day is added as plain durations, so an hour of 25 carries into the next day.
  return (midnight + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second))
      .time_since_epoch()
      .count();
}

std::int64_t WallClock::LocalTicks() const {
  constexpr std::int64_t kTicksPerMillisecond = 10'000;
  const std::int64_t year_one = CalendarTime{.year = 1}.SecondsSince1970() * 1000;
  return (LocalMilliseconds() - year_one) * kTicksPerMillisecond;
}

ManualClock::ManualClock(const CalendarTime& local_time, int zone_offset_seconds)
    : zone_offset_seconds_(zone_offset_seconds) {
  SetLocalTime(local_time);
}

std::int64_t ManualClock::UtcMilliseconds() const {
  // Multiplying before dividing keeps the error below one millisecond however many frames pass: 1
  // frame reads as 16 ms, 3 as 50 and 60 as 1000.
  return milliseconds_ + frames_ * 1000 / kFramesPerSecond;
}

void ManualClock::SetLocalTime(const CalendarTime& time) {
  milliseconds_ = (time.SecondsSince1970() - zone_offset_seconds_) * 1000;
  frames_ = 0;
}

void ManualClock::Advance(double seconds) { milliseconds_ += std::llround(seconds * 1000); }

}  // namespace tilva
