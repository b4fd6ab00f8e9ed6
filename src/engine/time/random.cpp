/*
 * Draws numbers from a 64-bit state that each draw moves on, and holds the two shared series, both
 * begun with the default seed.
 */
#include "engine/time/random.h"

#include "engine/core/errors.h"

namespace tilva {
namespace {

Random rules;
Random looks;

}  // namespace

// SplitMix64: neighbouring seeds give unrelated series.
std::uint32_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

std::size_t Random::Index(std::size_t count) {
  if (count == 0) Fail("cannot pick from nothing");
  // Scales the draw instead of taking a remainder: half of the 32-bit range with a count of 6
  // gives 3.
  return Next() * static_cast<std::uint64_t>(count) >> 32;
}

int Random::Int(int min, int end) {
  if (end <= min) return min;
  // Widened to 64 bits because `end - min` can exceed an int.
  return static_cast<int>(min + static_cast<std::int64_t>(Index(std::int64_t{end} - min)));
}

float Random::Float(float from, float to) {
  constexpr int kFloatBits = 24;
  // A float holds 24 bits exactly, so the share stays below 1 and `Chance(1)` always succeeds.
  const float share = static_cast<float>(Next() >> (32 - kFloatBits)) / (1 << kFloatBits);
  return from + (to - from) * share;
}

Random& RulesRandom() { return rules; }

Random& LooksRandom() { return looks; }

}  // namespace tilva
