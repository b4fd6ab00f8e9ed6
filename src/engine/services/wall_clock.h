#pragma once

#include <cstdint>

namespace tilva {

/// A moment as a calendar shows it.
struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  /// 0 is Sunday. `SecondsSince1970` does not read it.
  int weekday = 4;

  static CalendarTime FromSecondsSince1970(std::int64_t seconds);
  std::int64_t SecondsSince1970() const;
};

/// The time of day. The game reads no other clock, so that tests can set it.
class WallClock {
 public:
  virtual ~WallClock() = default;

  /// Since 1970.
  virtual std::int64_t UtcMilliseconds() const = 0;
  /// How far the local clock is ahead of UTC.
  virtual int ZoneOffsetSeconds() const = 0;

  /// Since 1970, as the local clock shows it.
  std::int64_t LocalMilliseconds() const { return UtcMilliseconds() + ZoneOffsetSeconds() * 1000LL; }
  std::int64_t LocalSeconds() const { return LocalMilliseconds() / 1000; }
  /// The local clock in ticks of 100 ns since the year 1.
  std::int64_t LocalTicks() const;
  CalendarTime LocalTime() const { return CalendarTime::FromSecondsSince1970(LocalSeconds()); }
};

/// A clock that moves with the game's frames and is otherwise set by hand.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(const CalendarTime& local_time, int zone_offset_seconds = 0);

  std::int64_t UtcMilliseconds() const override;
  int ZoneOffsetSeconds() const override { return zone_offset_seconds_; }

  void SetLocalTime(const CalendarTime& time);
  /// Backwards too.
  void Advance(double seconds);
  /// Whoever steps the game calls this once a frame.
  void AdvanceOneFrame() { ++frames_; }

 private:
  int zone_offset_seconds_;
  std::int64_t milliseconds_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace tilva
