#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace tilva {
class SettingsStore;
}

namespace tilva::UserData {

/// One value of the player's progress, read from and written to the settings store at each use.
/// A `bool` is stored as an integer and is true only at exactly 1. An `int64_t` is a time, stored as decimal
/// text unless `as_text` is false; reading text that is not a number throws `std::invalid_argument`.
template <typename T>
struct Value {
  T Get() const;
  void Set(T value) const;
  /// Stops at the type's limits rather than wrapping.
  void Add(T amount) const requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>);

  const char* key;
  /// What an `int` reads before it is first stored.
  int fallback = 0;
  /// Today's date is appended to the key, so the value starts afresh each day.
  bool daily = false;
  /// Sees each value that is about to be stored and gives the one to store.
  T (*on_write)(T) = nullptr;
  /// Something that the player owns, which is never below 0: a negative one reads as 0 and is stored so.
  bool stock = false;
  /// Whether an `int64_t` is kept as decimal text or as a number.
  bool as_text = true;
  /// What an `int` below it reads as, such as a level number below the first level.
  int lowest = std::numeric_limits<int>::min();
};

/// The store of the player's values. Its first use in a run rolls the day over, unless an earlier run did
/// today.
SettingsStore& Store();

}  // namespace tilva::UserData
