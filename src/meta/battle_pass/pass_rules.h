#pragma once

#include <cstdint>

#include "engine/core/game_static.h"
#include "engine/core/signal.h"

/// The battle pass: its levels and their rewards, the clock of its seasons, and its stored progress.
namespace tilva::tongxingzhengdata {

/// One level of the pass. The ids are those of `item`.
struct ChengJiuTable {
  /// The keys that fill it.
  int taskCount;
  int freeRewardID;
  int freeRewardCount;
  int payRewardID;
  int payRewardCount;
};

inline constexpr int kLastLevel = 31;
/// The product that buys a season's VIP rewards.
inline constexpr char kProduct[] = "txz";

// News for the home's button and the panel.
inline Signal<>& red_dot_stale = GameStatic<Signal<>>();
inline Signal<>& progress_stale = GameStatic<Signal<>>();
inline Signal<>& season_wiped = GameStatic<Signal<>>();

/// Levels count from 1. Throws for one that the pass does not have.
const ChengJiuTable& table(int level);
int gettaskCount(int level);

// The season.

/// Whether a season is open. Seasons end and begin only here, and each phase counts from that call; the call
/// that begins a later season still gives false.
bool UpdateTime();
/// The pass never opens its panel by itself.
constexpr bool checkopen() { return false; }
/// These two only read what is stored.
bool IsHidden();
int64_t SecondsLeft();
/// Wipes the progress, the claims and the VIP purchase.
void ResetData();

// Keys.

/// The level that takes keys, and the keys in it.
int gettasknowindex();
void settasknowindex(int index);
int gettaskmyCount();
void SetMyCount(int keys);
void clearmyyaoshicount();
/// The share of the current level that they fill.
float KeyShare();
/// The last level is full.
bool IsComplete();
/// Adds keys; a full level's surplus goes on to the next. The last level is marked full only when the panel's
/// bar shows it; otherwise its keys start again from the surplus.
void addmyCount(int count);
/// Marks the current level as filled and moves on. The last is neither marked nor left; its keys go.
void updatetask();
/// Gives a first win its keys while the current level holds fewer than the card's level needs, and leaves
/// their number for the home to show.
void EarnKeys(bool first_win);

// Rewards.

/// The level is filled, which is the same for both of its rewards.
bool checklingqustatic(int level, bool isvip = false);
/// The reward has been claimed; `linqu` marks it so.
bool checklingquok(int level, bool isvip);
void linqu(int level, bool isvip);
bool CanClaim(int level, bool isvip);
/// Pays a reward that can be claimed, and tells whether it did.
bool Claim(int level, bool isvip);
/// A reward up to the card waits to be claimed.
bool HasRewardWaiting();

bool checkvip();
void vip();

// What the panel has shown so far, which trails the keys.

/// The level that has its highlight.
int GetCard();
void SetCard(int level);
/// The level of its bar, and the bar's fill.
int GetProgressIndex();
void SetProgressIndex(int level);
float GetProgress();
void SetProgress(float fill);
/// Both have reached the end of the pass.
bool IsShownComplete();

}  // namespace tilva::tongxingzhengdata
