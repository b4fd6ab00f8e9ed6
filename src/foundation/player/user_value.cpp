/*
 * Reads and writes each stored value by its type and the rules in its fields. `Get` corrects what
 * it finds, and `Set` adjusts what it is given before storing it. `Add` is a `Get` followed by a
 * `Set`, so the rules of both apply to it.
 */
#include "foundation/player/user_value.h"

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/util/saturating.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"

namespace tilva::UserData {
namespace {

// The date is taken at each use, so once it changes a daily value has a new key and reads as not
// yet stored.
std::string FullKey(const char* key, bool daily) { return daily ? key + Ulti::GetNowTime_Day() : key; }

}  // namespace

template <typename T>
T Value<T>::Get() const {
  SettingsStore& store = Store();
  const std::string name = FullKey(key, daily);
  if constexpr (std::is_same_v<T, int>) {
    const int value = store.GetInt(name, fallback);
    // Raised for the caller only and not stored, unlike a negative stock, which is written back as
    // 0.
    if (value < lowest) return lowest;
    if (!stock || value >= 0) return value;
    store.SetInt(name, 0);
    return 0;
  }
  if constexpr (std::is_same_v<T, bool>) return store.GetInt(name) == 1;
  if constexpr (std::is_same_v<T, int64_t>) {
    // Either form is read, so that a time may move from one to the other.
    const auto found = store.values().find(name);
    if (found == store.values().end()) return fallback;
    if (const auto* number = std::get_if<int64_t>(&found->second)) return *number;
    if (const auto* text = std::get_if<std::string>(&found->second)) return ParseInt<int64_t>(*text);
    return fallback;
  }
  if constexpr (std::is_same_v<T, std::string>) return store.GetString(name);
}

template <typename T>
void Value<T>::Set(T value) const {
  SettingsStore& store = Store();
  if constexpr (std::is_same_v<T, int>) {
    if (stock && value < 0) value = 0;
  }
  // Runs after the stock rule and before the write, so it never sees a negative stock and can
  // still read the old value.
  if (on_write) value = on_write(value);
  const std::string name = FullKey(key, daily);
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) store.SetInt(name, value);
  if constexpr (std::is_same_v<T, int64_t>) {
    as_text ? store.SetString(name, std::to_string(value)) : store.SetInt(name, value);
  }
  if constexpr (std::is_same_v<T, std::string>) store.SetString(name, value);
}

// With 50 coins stored, adding -80 gives -30, which `Set` stores as 0.
template <typename T>
void Value<T>::Add(T amount) const requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>) {
  // Clang 14 makes this for every instantiation below, whatever the constraint says.
  if constexpr (std::is_integral_v<T>) Set(SaturatingAdd(Get(), amount));
}

// The member definitions are in this source file, so a `Value` of another type links only once it
// is instantiated here.
template struct Value<int>;
template struct Value<bool>;
template struct Value<int64_t>;
template struct Value<std::string>;

}  // namespace tilva::UserData
