/*
 * Turns a map's id and an item's index into table rows, pictures and stored keys. startPoss makes
 * one running index over all the maps for the table and the art, while the stored keys join the
 * map's id and the item's index directly. A StarMap holds just its id and reads progress from the
 * settings store at each call, so separate copies agree. UpdateOrder() reads what Unlock() has
 * stored, so an unlock counts towards its group only if it comes first.
 */
#include "home/star_map/star_maps.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/tables/tables.h"
#include "foundation/text/text.h"

namespace tilva {
namespace {

using enum Material;

// Indexed by the map's id, so the names must stay in map order, one for each id.
constexpr std::string_view kBackdrops[] = {"coral_garden", "pirate_cove", "sunken_temple",
                                           "kelp_village", "frozen_bay",  "glowing_deep"};

/// In the order of the table's rows. Each map's go from the back of the tank to the front.
constexpr Decoration kDecorations[] = {
    // Coral Garden
    {"sandcastle", kStone},
    {"sea_fan", kGrass, true},
    {"tube_sponges", kWater, true},
    {"pearl_clam", kChina},
    {"anemone", kWater, true},
    {"staghorn_coral", kStone},
    {"brain_coral", kStone},
    {"conch", kChina},
    // Pirate Cove
    {"shipwreck", kWood},
    {"great_anchor", kMetal},
    {"crows_nest", kCloth},
    {"treasure_chest", kWood},
    {"cannon", kMetal},
    {"barrels", kWood},
    {"ships_wheel", kWood},
    {"message_bottle", kGlass},
    // Sunken Temple
    {"temple", kStone},
    {"old_columns", kStone},
    {"golden_trident", kMetal},
    {"amphoras", kChina},
    {"golden_lyre", kMetal},
    {"dolphin_statue", kStone},
    {"sundial", kStone},
    {"sea_crown", kCloth},
    // Kelp Village
    {"shell_cottage", kChina},
    {"lighthouse", kStone},
    {"current_mill", kWood},
    {"wishing_well", kWater},
    {"market_stall", kCloth},
    {"pearl_lamp", kGlass},
    {"garden_bench", kWood},
    {"mailbox", kPlastic},
    // Frozen Bay
    {"ice_palace", kCrystal},
    {"ice_arch", kCrystal},
    {"frost_tree", kCrystal, true},
    {"igloo", kStone},
    {"snorkel_snowman", kWater},
    {"gift_sleigh", kWood},
    {"ice_crystals", kCrystal},
    {"penguin", kWater, true},
    // Glowing Deep
    {"submarine", kMetal},
    {"glow_mushrooms", kGrass, true},
    {"bubbling_vent", kStone},
    {"diving_helmet", kMetal},
    {"amethyst_geode", kCrystal},
    {"jelly_lanterns", kGrass, true},
    {"moon_pearl", kCrystal},
};
// The counts add up to 8 * 5 + 7 = 47. This checks the total alone: two rows that swap places
// still compile, and swap their pictures.
static_assert(std::size(kDecorations) == StarMap::startPoss[StarMap::allMapMaxIndex + 1]);

}  // namespace

// The other methods index arrays with id_ unchecked, so this clamp keeps them in range: 6 becomes
// 5, and -1 becomes 0.
StarMap::StarMap(int id) : id_(std::clamp(id, 0, allMapMaxIndex)) {}

std::string StarMap::Name() const { return Text(fmt::format("Area{}", id_ + 1)); }

std::string StarMap::Backdrop() const { return fmt::format("home/backdrops/{}", kBackdrops[id_]); }

// Rows are numbered from 1 through all the maps: item 2 of map 1 is row 8 + 2 + 1 = 11.
std::string StarMap::RowKey(int item) const { return std::to_string(startPoss[id_] + item + 1); }

std::string StarMap::ItemName(int item) const {
  return Text(DataMapConfig::Instance().GetKeyAndType(RowKey(item), DataMapConfigType::nameS));
}

int StarMap::Price(int item) const {
  return DataMapConfig::Instance().GetKeyAndType_Int(RowKey(item), DataMapConfigType::StarCount);
}

int StarMap::Order(int item) const {
  return DataMapConfig::Instance().GetKeyAndType_Int(RowKey(item), DataMapConfigType::Order);
}

// `item` must be below size(), since a larger one runs on into the next map's decorations.
const Decoration& StarMap::DecorationOf(int item) const { return kDecorations[startPoss[id_] + item]; }

std::string StarMap::ItemPicture(int item) const {
  return fmt::format("home/decor/{}", DecorationOf(item).art);
}

// Players' purchases are stored under these keys, so a new format, or a new order of a map's
// items, would lose them or give them to other items.
std::string StarMap::ItemKey(int item) const { return fmt::format("tilvaMAPLocal{}_{}", id_, item); }

bool StarMap::unlocked(int item) const { return services().store.GetInt(ItemKey(item)) != 0; }

void StarMap::Unlock(int item) const { services().store.SetInt(ItemKey(item), 1); }

int StarMap::UnlockedCount() const {
  int count = 0;
  for (int item = 0; item < size(); ++item) count += unlocked(item);
  return count;
}

// Moves on by one group at most in a call. If two items have order 1 and the current order is 1,
// both must be unlocked before it becomes 2. An order that no item has counts as complete.
void StarMap::UpdateOrder() const {
  for (int item = 0; item < size(); ++item) {
    if (Order(item) == kCurrentOrder.Get() && !unlocked(item)) return;
  }
  kCurrentOrder.Add(1);
}

std::string StarMap::ChestKey() const { return fmt::format("tilvaMAPREWARD{}", id_); }

bool StarMap::IsChestGiven() const { return services().store.GetInt(ChestKey()) != 0; }

void StarMap::MarkChestGiven() const { services().store.SetInt(ChestKey(), 1); }

}  // namespace tilva
