/*
 * Serves typed values from memory and notes which keys have changed since the last successful
 * save. Setters and removals only touch the map and that set; `Commit` then offers the whole set
 * to `Save` at once.
 */
#include "engine/services/settings_store.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tilva {

template <class T>
const T* SettingsStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const int64_t* value = Find<int64_t>(key);
  if (!value) return fallback;
  // A stored 3000000000 reads as 2147483647 instead of wrapping round.
  return static_cast<int>(
      std::clamp<int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t SettingsStore::GetInt64(std::string_view key, int64_t fallback) const {
  const int64_t* value = Find<int64_t>(key);
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Writing an equal value again causes no save; the same number in another type does count as a
  // change.
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_.emplace(key);
}

void SettingsStore::Remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Noted before the erase, since `key` may view the very string that the erase frees.
  changed_.emplace(key);
  values_.erase(found);
}

void SettingsStore::RemoveAll() {
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

void SettingsStore::Commit() {
  if (!changed_.empty() && Save(changed_)) changed_.clear();
  AfterCommit();
  // The emptiness test comes first, so after a failed save `copy_due_` stays set for a later
  // commit.
  if (changed_.empty() && std::exchange(copy_due_, false)) Checkpoint();
}

}  // namespace tilva
