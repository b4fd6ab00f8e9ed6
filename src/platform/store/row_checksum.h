#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/settings_store.h"

namespace tilva {

/// What the store keeps beside each row, so that a value that damage has changed is found when it is read
/// rather than taken for progress. Any change to the key, the value or its type changes it.
int64_t RowChecksum(std::string_view key, const SettingsStore::Value& value);

/// What the store keeps in a row of its own for the table as a whole, so that a row that is gone or has been
/// added is found too: it tells the number of rows and the sum of their checksums.
int64_t TableSeal(uint64_t rows, uint64_t sum_of_checksums);

}  // namespace tilva
