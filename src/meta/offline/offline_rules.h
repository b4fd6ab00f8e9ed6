#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The rewards for having been away. Each day has a queue of rows of its own: those that the absence has
/// earned are free, and of the rest every fourth needs a video, which frees the three after it.
namespace tilva::LixianData {

struct OfflineReward {
  /// Its place in the queue, from 1.
  int indexID;
  /// It is free after more than this many minutes away.
  int Time;
  /// One of `item`.
  int RewardId;
  int Count;
};

std::span<const OfflineReward> m_OfflineRewards();

// The clock.

/// UTC seconds since 1970, to the nearest.
int64_t GetNowTime();
std::string GetTimeStamp();
/// The local date, as "yyyyMMdd".
std::string GetNowTime_Day();
/// Counts the absence from now, or from `minutes` ago.
void inmaplixian();
void testinmaplixian(int minutes);

// The evaluation.

/// Whether an absence has earned rows today. Until one has, each call weighs the time since the last.
bool checkrewared();
/// The same at the first call of a day, and false at the later ones.
bool openlixian();
/// Stores today's state of every row for an absence of `minutes`, and gives those that it has earned.
std::vector<OfflineReward> GetOfflineRewardsBeforeTime(int minutes);

// Today's rows.

/// The stored state of a row, and its clearing.
int getCheckRewardForindexID(int id);
void SetRewardForindexID(int id);
/// The videos watched for rows, and one more.
int getPayCount();
void SetPayOrAdsOK();

/// How a row can be had now.
enum class Offer { kNone, kClaim, kVideo, kAfterVideo };
Offer OfferOf(int id);
bool IsTaken(int id);

/// Each pays a row that is on offer in that way, and tells whether it did.
bool Claim(const OfflineReward& reward);
bool ClaimForVideo(const OfflineReward& reward);

}  // namespace tilva::LixianData
