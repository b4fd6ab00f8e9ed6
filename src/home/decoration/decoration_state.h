#pragma once

#include <span>
#include <string_view>

/// The decoration of the slider home: six areas, each a background whose items are bought with stars in a
/// fixed order, and whose chest is opened once all are bought.
namespace tilva::decoration {

inline constexpr int kAreas = 6;
/// The most items that a background may group.
inline constexpr int kMostItems = 15;

/// The star price of each item of `area`, in the order in which they are bought.
std::span<const int> Prices(int area);
int ItemCount(int area);

/// Only the hub's slider home decorates: the level-map and fish-tank homes turn it off.
bool IsOn();

/// The area being decorated; `kAreas` once all are done.
int Area();
void SetArea(int area);
/// The items of the current area that are bought, and so the index of the next.
int Index();
void SetIndex(int index);
bool IsBoxOpened(int area);
void SetBoxOpened(int area, bool opened);

}  // namespace tilva::decoration
