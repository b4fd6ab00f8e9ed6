#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/settings_store.h"

namespace tilva {

/// What the store keeps beside each row, so that a value that damage has changed is found when it is read
/// rather than taken for progress. Any change to the key, the value or its type changes it.
int64_t RowChecksum(std::string_view key, const SettingsStore::Value& value);

}  // namespace tilva
