#pragma once

#include <limits>

namespace tilva {

/// `a + b`, or the type's nearest limit where that would not fit: a stock that is full stays full rather
/// than wrapping round to a debt.
template <typename T>
T SaturatingAdd(T a, T b) {
  T sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace tilva
