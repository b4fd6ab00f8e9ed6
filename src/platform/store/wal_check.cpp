#include "platform/store/wal_check.h"

#include <cstdint>

namespace tilva {
namespace {

// The log's format, as SQLite documents it.
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kVersion = 3007000;

uint32_t BigEndian(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t index = 0; index < 4; ++index)
    number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
  return number;
}

/// The running checksum of the log, over 32-bit words in the order that its magic number gives.
struct Checksum {
  void Add(std::string_view bytes, bool big_endian) {
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += Word(bytes, at, big_endian) + second;
      second += Word(bytes, at + 4, big_endian) + first;
    }
  }
  static uint32_t Word(std::string_view bytes, size_t at, bool big_endian) {
    const uint32_t number = BigEndian(bytes, at);
    return big_endian ? number : __builtin_bswap32(number);
  }
  bool Matches(std::string_view bytes, size_t at) const {
    return BigEndian(bytes, at) == first && BigEndian(bytes, at + 4) == second;
  }

  uint32_t first = 0;
  uint32_t second = 0;
};

}  // namespace

bool LogLosesCommits(std::string_view log) {
  // An empty log is what a checkpoint leaves; a shorter header than a whole one was cut.
  if (log.empty()) return false;
  if (log.size() < kHeaderSize) return true;
  const uint32_t magic = BigEndian(log, 0);
  const uint32_t page_size = BigEndian(log, 8);
  const bool big_endian = (magic & 1) != 0;
  Checksum checksum;
  checksum.Add(log.substr(0, 24), big_endian);
  const bool header_is_sound = (magic & ~1u) == kMagic && BigEndian(log, 4) == kVersion && page_size >= 512 &&
                               page_size <= 65536 && (page_size & (page_size - 1)) == 0 &&
                               checksum.Matches(log, 24);
  if (!header_is_sound) return log.size() > kHeaderSize;

  const uint32_t salts[] = {BigEndian(log, 16), BigEndian(log, 20)};
  const size_t frame_size = kFrameHeaderSize + page_size;
  bool broken = false;
  for (size_t at = kHeaderSize; at + frame_size <= log.size(); at += frame_size) {
    // A frame with either salt of this round belongs to it; damage seldom changes both.
    const bool this_round = BigEndian(log, at + 8) == salts[0] || BigEndian(log, at + 12) == salts[1];
    if (broken) {
      if (this_round) return true;
      continue;
    }
    checksum.Add(log.substr(at, 8), big_endian);
    checksum.Add(log.substr(at + kFrameHeaderSize, page_size), big_endian);
    const bool sound = BigEndian(log, at + 8) == salts[0] && BigEndian(log, at + 12) == salts[1] &&
                       checksum.Matches(log, at + 16);
    if (sound) continue;
    // SQLite stops here. A frame of this round that it does not take was written whole, so it is damaged.
    if (this_round) return true;
    broken = true;
  }
  return false;
}

}  // namespace tilva
