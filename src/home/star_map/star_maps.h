#pragma once

#include <string>
#include <string_view>

#include "foundation/player/user_value.h"

namespace tilva {

/// What a decoration sounds like as it lands.
enum class Material { kWood, kWater, kCloth, kMetal, kPlastic, kChina, kGrass, kGlass, kCrystal, kStone };

/// How one item of a star map looks in the tank.
struct Decoration {
  std::string_view art;
  Material material;
  bool sways = false;
};

/// One of the six maps whose items are bought with stars, and the player's stored progress on it.
class StarMap {
 public:
  static constexpr int allMapMaxIndex = 5;
  /// The items of each map, and those of all the maps before it.
  static constexpr int maplist[] = {8, 8, 8, 8, 8, 7};
  static constexpr int startPoss[] = {0, 8, 16, 24, 32, 40, 47};

  static constexpr UserData::Value<int> kCurrentMap{"tilvaMAPID"};
  /// The current map's items are offered up to this order group.
  static constexpr UserData::Value<int> kCurrentOrder{"tilvaUNLOCKORDER"};

  /// An id beyond the maps gives the nearest.
  explicit StarMap(int id);
  static StarMap Current() { return StarMap(kCurrentMap.Get()); }

  int id() const { return id_; }
  int size() const { return maplist[id_]; }
  bool IsLast() const { return id_ == allMapMaxIndex; }
  /// In the player's language.
  std::string Name() const;
  /// Pictures of the empty tank, and of the finished one: square, and wide.
  std::string Backdrop() const;
  std::string Card() const { return Backdrop() + "_card"; }
  std::string Banner() const { return Backdrop() + "_banner"; }

  // Its items, counted from 0.
  std::string ItemName(int item) const;
  int Price(int item) const;
  int Order(int item) const;
  const Decoration& DecorationOf(int item) const;
  std::string ItemPicture(int item) const;

  bool unlocked(int item) const;
  void Unlock(int item) const;
  int UnlockedCount() const;
  bool IsOffered(int item) const { return !unlocked(item) && Order(item) <= kCurrentOrder.Get(); }
  /// Moves on to the next order group if all of the current one is unlocked.
  void UpdateOrder() const;

  bool IsChestGiven() const;
  void MarkChestGiven() const;

 private:
  std::string RowKey(int item) const;
  std::string ItemKey(int item) const;
  std::string ChestKey() const;

  int id_;
};

}  // namespace tilva
