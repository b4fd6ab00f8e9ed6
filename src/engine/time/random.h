#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tilva {

/// A seeded source of random numbers that gives the same series with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : state_(seed) {}

  /// From `min` up to but not including `end`; `min` when the range is empty.
  int Int(int min, int end);
  /// Between `from` and `to`, in either order.
  float Float(float from, float to);
  bool Chance(float probability) { return Float(0, 1) < probability; }

  /// One of `items`, which must not be empty.
  template <class Items>
  auto& Pick(Items&& items) {
    return std::data(items)[Index(std::size(items))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (std::size_t left = std::size(items); left > 1; --left)
      std::swap(items[left - 1], items[Index(left)]);
  }

 private:
  std::uint32_t Next();
  std::size_t Index(std::size_t count);

  std::uint64_t state_;
};

/// For all that decides what happens.
Random& RulesRandom();
/// For what is only seen or heard. It is drawn from differently without a window, so no rule may depend on
/// it.
Random& LooksRandom();

}  // namespace tilva
