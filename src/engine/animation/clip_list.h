#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tilva {

class PackagedFiles;

/// The list of the packaged clip sets, which the build writes beside them: a line for each set, with its
/// name, its length in bytes and a digest of its bytes. A set's text has no end that would show that it was
/// cut, so the list is what tells a whole set from a damaged or missing one.
inline constexpr char kClipListFile[] = "animation/sets.txt";

struct ListedClipSet {
  std::string name;
  size_t bytes = 0;
  uint64_t digest = 0;
};

/// FNV-1a, 64 bits: quick, and enough to tell damage, which is no adversary.
uint64_t ClipSetDigest(std::string_view bytes);

/// The line of the list for the set `name` whose file holds `bytes`.
std::string ClipListLine(std::string_view name, std::string_view bytes);

/// Reads the list. Throws with its line on one that is not a name, a length and a digest, on a name that
/// comes twice, and on an empty or missing list.
std::vector<ListedClipSet> ReadClipList(const PackagedFiles& files);

/// Reads the list and every set on it in full, and throws, naming the set's file, on one that is missing,
/// is not as listed, or cannot be read. `present` are the sets in the folder: one that is not listed is
/// refused too, as the list of an install that has lost its last lines would leave it unchecked.
void CheckClipSets(const PackagedFiles& files, const std::vector<std::string>& present);

}  // namespace tilva
