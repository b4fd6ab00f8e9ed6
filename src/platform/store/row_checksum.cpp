/*
 * Hashes a row, or a table's totals, into one number to compare with the stored one. The order and
 * encoding of what is added are part of the file format: changing them makes existing files fail
 * their check.
 */
#include "platform/store/row_checksum.h"

#include <bit>
#include <cmath>

namespace tilva {
namespace {

/// FNV-1a, 64 bits: quick, and enough to tell damage, which is no adversary.
class Hash {
 public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) state_ = (state_ ^ static_cast<unsigned char>(byte)) * kPrime;
  }
  void Add(uint64_t number) {
    char bytes[8];
    // Lowest byte first, whatever the machine's own byte order.
    for (int index = 0; index < 8; ++index) bytes[index] = static_cast<char>(number >> (8 * index));
    Add(std::string_view(bytes, sizeof bytes));
  }
  uint64_t state() const { return state_; }

 private:
  static constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

// The key's length marks where it ends, and the type's index keeps integer 1 apart from float 1.
// Every NaN adds 1; other floats add their bits plus 2, so 0.0f adds 2 and none meets NaN.
int64_t RowChecksum(std::string_view key, const SettingsStore::Value& value) {
  Hash hash;
  hash.Add(key.size());
  hash.Add(key);
  hash.Add(value.index());
  if (const auto* number = std::get_if<int64_t>(&value)) hash.Add(static_cast<uint64_t>(*number));
  // SQLite keeps every NaN as NULL.
  if (const auto* number = std::get_if<float>(&value))
    hash.Add(std::isnan(*number) ? 1 : std::bit_cast<uint32_t>(*number) + 2ull);
  if (const auto* text = std::get_if<std::string>(&value)) hash.Add(*text);
  return static_cast<int64_t>(hash.state());
}

int64_t TableSeal(uint64_t rows, uint64_t sum_of_checksums) {
  Hash hash;
  hash.Add(rows);
  hash.Add(sum_of_checksums);
  return static_cast<int64_t>(hash.state());
}

}  // namespace tilva
