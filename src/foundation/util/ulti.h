#pragma once

#include <cstdint>
#include <string>

#include "foundation/rewards/reward_types.h"

/// Small helpers of the whole game. Every clock here is the device's local one, not UTC.
namespace tilva::Ulti {

/// Seconds since 1970, rounded to the nearest.
int64_t GetNowTime();
std::string GetTimeStamp();
/// Seconds since the year 1, rounded down.
int64_t GetCurrentSecond();
/// Today as "yyyyMMdd", the suffix of every per-day stored key.
std::string GetNowTime_Day();
/// The time as "HH_mm_ss".
std::string GetNowTime_Hours();

bool IsWeekend();
/// Seconds until Sunday 23:59:59 during a weekend, else 0.
int WeekendRemainingTimeSeconds();

/// A draw from the rules' source, from `start` up to but without `end`; never -1.
int RandomInt(int start, int end);

}  // namespace tilva::Ulti
