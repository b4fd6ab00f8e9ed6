#pragma once

#include <algorithm>
#include <random>
#include <string>

#include "engine/time/random.h"

namespace tilva {

inline constexpr int kMutationSeeds = 1 << 30;

/// Damages bytes in a few random places; a seed always does the same damage.
inline std::string Mutated(std::string bytes, unsigned seed) {
  constexpr std::string_view kAwkward[] = {
      "\xff\xff\xff\x7f", "\xff\xff\xff\xff", "\xff\xff\x03", "99999999999", "\n", "|", ":", ",", "#", "-"};
  std::mt19937 random(seed);
  for (unsigned changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) {
    const size_t at = random() % bytes.size();
    const std::string_view awkward = kAwkward[random() % std::size(kAwkward)];
    switch (random() % 6) {
      case 0:
        bytes[at] = static_cast<char>(random());
        break;
      case 1:
        bytes[at] = static_cast<char>(random() % 20);
        break;
      case 2:
        bytes.erase(at, 1 + random() % 8);
        break;
      case 3:
        bytes.insert(at, awkward);
        break;
      case 4:
        bytes.replace(at, awkward.size(), awkward);
        break;
      default:
        bytes.insert(at, bytes.substr(random() % bytes.size(), 24));
    }
  }
  return bytes;
}

/// With `count` bytes from `at` on, or up to the end, each made another; a seed always makes the same.
inline std::string Changed(std::string bytes, size_t at, size_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (size_t index = at; index < std::min(at + count, bytes.size()); ++index)
    bytes[index] = static_cast<char>(bytes[index] ^ (1 + random() % 255));
  return bytes;
}

/// With `count` bytes in random places each made another.
inline std::string ChangedHereAndThere(std::string bytes, size_t count, unsigned seed) {
  std::mt19937 random(seed);
  for (size_t change = 0; change < count && !bytes.empty(); ++change)
    bytes = Changed(std::move(bytes), random() % bytes.size(), 1, random());
  return bytes;
}

/// With a few bytes here and there changed, in the way that `random` picks.
inline std::string WithBytesChanged(const std::string& bytes, Random& random) {
  const int count = random.Int(1, 17);
  return ChangedHereAndThere(bytes, count, random.Int(0, kMutationSeeds));
}

/// With a run of a few bytes changed, in the way that `random` picks.
inline std::string WithARunChanged(const std::string& bytes, Random& random) {
  const size_t at = random.Int(0, static_cast<int>(bytes.size()));
  const size_t count = random.Int(1, 9);
  return Changed(bytes, at, count, random.Int(0, kMutationSeeds));
}

}  // namespace tilva
