/*
 * Decides which offline rewards a day offers and pays each of them at most once that day.
 * checkrewared measures the minutes since the last evaluation, and GetOfflineRewardsBeforeTime
 * turns them into a stored state for each reward; OfferOf reads that state, the taken mark and the
 * day's video count to tell how a row can be had. Claim and ClaimForVideo ask OfferOf before they
 * pay, and Pay closes the row. The keys of states and marks contain the day, so the next day
 * starts with fresh ones.
 */
#include "meta/offline/offline_rules.h"

#include <cmath>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "foundation/player/user_value.h"
#include "foundation/rewards/grants.h"
#include "foundation/util/ulti.h"
#include "meta/store/pay_manager.h"

namespace tilva::LixianData {
namespace {

using UserData::Store;

// clang-format off
constexpr OfflineReward kRewards[] = {
    {1, 720, item::kHammer, 1},
    {2, 720, item::kArrow, 1},
    {3, 1440, item::kCannon, 1},
    {4, 1440, item::kHammer, 1},
    {5, 3440, item::kRocket, 1},
    {6, 3440, item::kBomb, 1},
    {7, 3440, item::kColourBall, 1},
    {8, 100000, item::kHammer, 1},
    {9, 100000, item::kHammer, 2},
    {10, 100000, item::kHammer, 3},
    {11, 100000, item::kRocket, 1},
    {12, 100000, item::kHammer, 2},
    {13, 100000, item::kArrow, 2},
    {14, 100000, item::kCannon, 2},
    {15, 100000, item::kShuffle, 2},
    {16, 100000, item::kRocket, 2},
    {17, 100000, item::kBomb, 2},
    {18, 100000, item::kColourBall, 2},
};
// clang-format on

// The states of a row. Any other number is that of the videos after which it is free.
constexpr int kNothing = 0;
constexpr int kFree = 100;
constexpr int kNeedsVideo = 200;
/// A video pays its own row and frees the rest of its group.
constexpr int kRowsPerVideo = 4;

constexpr char kLastEvaluation[] = "tilvalixianonline";
constexpr UserData::Value<int> kFoundToday{.key = "tilvalixiantoday", .daily = true};
constexpr UserData::Value<int> kDueToday{.key = "tilvalixianRewardCount", .daily = true};
constexpr UserData::Value<int> kOpenedToday{.key = "tilvalixianopen", .daily = true};
constexpr UserData::Value<int> kVideosToday{.key = "tilvalixianpayorads", .daily = true};

std::string RowKey(const char* name, int id) { return name + GetNowTime_Day() + std::to_string(id); }
std::string StateKey(int id) { return RowKey("tilvalixianRewardCountIndex", id); }
std::string TakenKey(int id) { return RowKey("tilvaquenbrol_Offline_Geted", id); }

int MinutesAway() {
  const int64_t now = GetNowTime();
  const int64_t seconds = now - Store().GetInt64(kLastEvaluation, now);
  // Without a stored evaluation, or after the clock was set back, the difference is zero or
  // negative and counts as one minute, for which no reward is due.
  return static_cast<int>(std::max<int64_t>(seconds / 60, 1));
}

void Pay(const OfflineReward& reward) {
  // The row is closed before the product is sent, so a claim made meanwhile already gets kNone.
  SetRewardForindexID(reward.indexID);
  Store().SetInt(TakenKey(reward.indexID), 1);
  PayManager::SendProductID(reward.RewardId, reward.Count);
}

}  // namespace

std::span<const OfflineReward> m_OfflineRewards() { return kRewards; }

int64_t GetNowTime() { return std::llrint(static_cast<double>(services().clock.UtcMilliseconds()) / 1000); }

std::string GetTimeStamp() { return std::to_string(GetNowTime()); }
std::string GetNowTime_Day() { return Ulti::GetNowTime_Day(); }

void inmaplixian() { testinmaplixian(0); }
void testinmaplixian(int minutes) { Store().SetInt(kLastEvaluation, GetNowTime() - int64_t{minutes} * 60); }

bool checkrewared() {
  // Once something was found the day is not evaluated again, which would overwrite the states.
  // Until then each call measures from the one before, so the minutes must be read before
  // inmaplixian moves the stored time.
  if (kFoundToday.Get() == 0) {
    const std::vector<OfflineReward> due = GetOfflineRewardsBeforeTime(MinutesAway());
    inmaplixian();
    if (!due.empty()) {
      kFoundToday.Set(1);
      kDueToday.Set(static_cast<int>(due.size()));
    }
  }
  return kDueToday.Get() > 0;
}

bool openlixian() {
  if (kOpenedToday.Get() != 0) return false;
  kOpenedToday.Set(1);
  return checkrewared();
}

std::vector<OfflineReward> GetOfflineRewardsBeforeTime(int minutes) {
  std::vector<OfflineReward> due;
  int queued = 0;
  for (const OfflineReward& reward : kRewards) {
    int state = kFree;
    if (reward.Time < minutes) {
      due.push_back(reward);
    } else {
      // After 2000 minutes away, rewards 1 to 4 are free. The rest queue in groups of four: 5
      // needs a video and 6 to 8 get state 1, 9 needs one and 10 to 12 get state 2.
      state = queued % kRowsPerVideo == 0 ? kNeedsVideo : queued / kRowsPerVideo + 1;
      ++queued;
    }
    Store().SetInt(StateKey(reward.indexID), state);
  }
  return due;
}

int getCheckRewardForindexID(int id) { return Store().GetInt(StateKey(id)); }
void SetRewardForindexID(int id) { Store().SetInt(StateKey(id), kNothing); }

int getPayCount() { return kVideosToday.Get(); }
void SetPayOrAdsOK() { kVideosToday.Add(1); }

bool IsTaken(int id) { return Store().GetInt(TakenKey(id)) > 0; }

Offer OfferOf(int id) {
  const int state = getCheckRewardForindexID(id);
  if (state == kNothing || IsTaken(id)) return Offer::kNone;
  if (state == kNeedsVideo) return Offer::kVideo;
  // State 2 turns into a claim at the second video of the day. The group numbers end at 5 for
  // these 18 rewards, well below kFree and kNeedsVideo.
  return state == kFree || getPayCount() >= state ? Offer::kClaim : Offer::kAfterVideo;
}

// A claim pays only what today's state of the row offers, so a button left from another day pays nothing.
bool Claim(const OfflineReward& reward) {
  if (OfferOf(reward.indexID) != Offer::kClaim) return false;
  Pay(reward);
  return true;
}

bool ClaimForVideo(const OfflineReward& reward) {
  if (OfferOf(reward.indexID) != Offer::kVideo) return false;
  // Counted only after the offer was checked, as a higher count may free a group.
  SetPayOrAdsOK();
  Pay(reward);
  return true;
}

}  // namespace tilva::LixianData
