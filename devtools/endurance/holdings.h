#pragma once

#include <map>
#include <string>

namespace tilva {

class SettingsStore;

/// What the player owns, by stored key: levels passed, coins, stars, fish and boosters.
using Holdings = std::map<std::string, int>;

/// What is earned and will be paid unasked counts already: a level's coins, the treasure hunt's, and the
/// first boosters. What there is none of is left out.
Holdings HoldingsIn(const SettingsStore& store);
/// Such as "tilvaCoin 10 -> 20"; empty when the two are alike.
std::string Differences(Holdings before, Holdings after);

}  // namespace tilva
