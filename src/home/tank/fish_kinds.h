#pragma once

#include <string_view>

namespace tilva {

/// A fish that the shop sells. Its place in `kFishKinds` is its stored id, so new kinds go at the end.
struct FishKind {
  /// A text key.
  std::string_view name;
  std::string_view rig;
  /// In stars.
  int price;
  /// Shown on its row of the shop, and never paid.
  int addCoin;
};

inline constexpr FishKind kFishKinds[] = {
    {"Clownfish", "home/fish/clownfish", 5, 10},    {"Yellow Tang", "home/fish/tang", 5, 10},
    {"Goldfish", "home/fish/goldfish", 6, 12},      {"Angelfish", "home/fish/angelfish", 8, 16},
    {"Pufferfish", "home/fish/pufferfish", 10, 20}, {"Neon Tetra", "home/fish/neon_tetra", 10, 20},
    {"Betta", "home/fish/betta", 12, 24},           {"Seahorse", "home/fish/seahorse", 15, 30},
    {"Lionfish", "home/fish/lionfish", 18, 36},     {"Moray Eel", "home/fish/moray_eel", 20, 40},
    {"Anglerfish", "home/fish/anglerfish", 25, 50}, {"Sailfish", "home/fish/sailfish", 30, 60},
    {"Reef Shark", "home/fish/shark", 40, 80},      {"Baby Whale", "home/fish/whale", 50, 100},
};

}  // namespace tilva
