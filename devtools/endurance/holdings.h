#pragma once

#include <map>
#include <string>
#include <vector>

namespace tilva {

class SettingsStore;

/// Where a won level leaves its coins for the home to pay.
inline constexpr char kCoinsForHomeKey[] = "tilvaquenbrol_MainCoin";
/// Long enough after a start for the splash to pass, and for the home to have paid what it owes.
inline constexpr float kArrivalSeconds = 12;

/// What the player owns, by stored key: levels passed, coins, stars, fish and boosters.
using Holdings = std::map<std::string, int>;

/// What is earned and will be paid unasked counts already: a level's coins, the treasure hunt's, and the
/// first boosters. What there is none of is left out.
Holdings HoldingsIn(const SettingsStore& store);
/// Such as "tilvaCoin 10 -> 20"; empty when the two are alike.
std::string Differences(Holdings before, Holdings after);

/// Tells one state of the whole store from another.
size_t Digest(const SettingsStore& store);

/// Keeps the digests of a game's frames in `file`, for another process to read, the last first.
void WriteDigests(const std::string& file, std::vector<size_t> first_to_last);
std::vector<size_t> ReadDigests(const std::string& file);

}  // namespace tilva
