#pragma once

#include <vector>

#include "engine/core/math.h"
#include "foundation/util/ulti.h"

namespace tilva::legacy {
class Obj;
}

/// The older board's small helpers. They stand beside the game's own `tilva::Ulti`, whose random draw
/// they use, so that every shuffle comes from the rules' source.
namespace tilva::legacy::Ulti {

using tilva::Ulti::RandomInt;

/// Milliseconds since 1970, UTC, from the game's clock.
double gethaomiao();

/// `first` backwards, then `bonus` when there is one, then `second`: a line in board order from the
/// neighbours on each side of a piece, nearest first.
std::vector<Obj*> ListPlus(const std::vector<Obj*>& first, const std::vector<Obj*>& second, Obj* bonus);

/// In place, from the front: each item swaps with one at or after it.
template <class Item>
std::vector<Item>& UpsetArr(std::vector<Item>& items) {
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    std::swap(items[i], items[RandomInt(i, static_cast<int>(items.size()))]);
  }
  return items;
}
template <class Item>
std::vector<Item>& RObjV(std::vector<Item>& items) {
  return UpsetArr(items);
}
template <class Item>
std::vector<Item>& RObj(std::vector<Item>& items) {
  return UpsetArr(items);
}

/// In place, from the back, the first `length` items; all of them when `length` is below 0.
template <class Item>
void Shuffle(std::vector<Item>& items, int length = -1) {
  if (length < 0 || length > static_cast<int>(items.size())) length = static_cast<int>(items.size());
  for (int n = length; n >= 2; --n) std::swap(items[RandomInt(0, n)], items[n - 1]);
}

}  // namespace tilva::legacy::Ulti
