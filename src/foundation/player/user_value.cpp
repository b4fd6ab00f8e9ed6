#include "foundation/player/user_value.h"

#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "foundation/util/strings.h"
#include "foundation/util/ulti.h"

namespace tilva::UserData {
namespace {

std::string FullKey(const char* key, bool daily) { return daily ? key + Ulti::GetNowTime_Day() : key; }

}  // namespace

template <typename T>
T Value<T>::Get() const {
  const SettingsStore& store = Store();
  const std::string name = FullKey(key, daily);
  if constexpr (std::is_same_v<T, int>) return store.GetInt(name, fallback);
  if constexpr (std::is_same_v<T, bool>) return store.GetInt(name) == 1;
  if constexpr (std::is_same_v<T, int64_t>) return ParseInt<int64_t>(store.GetString(name, "0"));
  if constexpr (std::is_same_v<T, std::string>) return store.GetString(name);
}

template <typename T>
void Value<T>::Set(T value) const {
  SettingsStore& store = Store();
  if (on_write) value = on_write(value);
  const std::string name = FullKey(key, daily);
  if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) store.SetInt(name, value);
  if constexpr (std::is_same_v<T, int64_t>) store.SetString(name, std::to_string(value));
  if constexpr (std::is_same_v<T, std::string>) store.SetString(name, value);
}

template struct Value<int>;
template struct Value<bool>;
template struct Value<int64_t>;
template struct Value<std::string>;

}  // namespace tilva::UserData
