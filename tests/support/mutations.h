#pragma once

#include <random>
#include <string>

namespace tilva {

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

}  // namespace tilva
