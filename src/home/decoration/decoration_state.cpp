/*
 * Holds the star prices of the six areas and keeps the player's progress in the settings store.
 * The area, the index within it and a chest flag for each area are stored under separate keys, and
 * nothing is cached here, so each getter reads the store. The index has one key for all areas:
 * `SetArea` does not touch it, and whoever moves on must set both.
 */
#include "home/decoration/decoration_state.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/player/configuration.h"

namespace tilva::decoration {
namespace {

// A list's length is also the area's item count: nine items here, for 20 stars in all.
constexpr int kPrices0[] = {1, 2, 2, 3, 2, 3, 3, 2, 2};
constexpr int kPrices1[] = {3, 4, 5, 2, 3, 3, 3, 5};
constexpr int kPrices2[] = {5, 4, 5, 4, 3, 3, 4, 4, 5, 4, 3, 5};
constexpr int kPrices3[] = {5, 5, 3, 4, 3, 5, 3, 5};
constexpr int kPrices4[] = {5, 4, 5, 4, 3, 3, 4, 4, 5, 4, 4, 5};
constexpr int kPrices5[] = {5, 4, 5, 4, 4, 5, 4, 3, 5, 4, 4, 5};
constexpr std::array<std::span<const int>, kAreas> kPrices{kPrices0, kPrices1, kPrices2,
                                                           kPrices3, kPrices4, kPrices5};

constexpr char kAreaKey[] = "tilvaBackground_Unlock";
constexpr char kIndexKey[] = "tilvaBackground_Unlock_Index";
constexpr char kBoxKey[] = "tilvaBackground_Unlocked_Box_";

std::string BoxKey(int area) { return kBoxKey + std::to_string(area); }

}  // namespace

std::span<const int> Prices(int area) {
  // `Area()` may be `kAreas` once all is done; the empty span then gives an item count of 0
  // instead of a read past the table.
  return area >= 0 && area < kAreas ? kPrices[area] : std::span<const int>();
}

int ItemCount(int area) { return static_cast<int>(Prices(area).size()); }

bool IsOn() { return !Configuration::mapstate && !Configuration::mapfishstate; }

int Area() { return services().store.GetInt(kAreaKey); }

void SetArea(int area) { services().store.SetInt(kAreaKey, area); }

int Index() { return services().store.GetInt(kIndexKey); }

void SetIndex(int index) { services().store.SetInt(kIndexKey, index); }

bool IsBoxOpened(int area) { return services().store.GetInt(BoxKey(area)) != 0; }

void SetBoxOpened(int area, bool opened) { services().store.SetInt(BoxKey(area), opened ? 1 : 0); }

}  // namespace tilva::decoration
