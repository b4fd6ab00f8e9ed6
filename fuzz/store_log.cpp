// The store's log, progress.sqlite-wal, which the store reads itself before SQLite does, to tell whether
// SQLite would pass over committed frames of it. Each input is read as it is, and again with the checksums of
// its header and of its frames made to fit, so that changes reach the frames rather than stopping at the
// header.

#include <string>

#include "fuzz/support/fuzz_input.h"
#include "platform/store/wal_check.h"

namespace tilva {
namespace {

// The log's format, as SQLite documents it.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::size_t kSummed = 24;
constexpr std::size_t kFrameSummed = 8;
constexpr std::size_t kChecksumAt = 16;
constexpr std::uint32_t kSmallestPage = 512, kLargestPage = 65536;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
  return number;
}

void PutBigEndian(std::uint32_t number, std::string& bytes, std::size_t at) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(number >> (24 - 8 * i));
}

/// The running checksum, over 32-bit words in the order that the magic number gives.
struct Checksum {
  void Add(const std::string& bytes, std::size_t at, std::size_t count, bool big_endian) {
    for (std::size_t end = at + count; at + 8 <= end; at += 8) {
      first += Word(bytes, at, big_endian) + second;
      second += Word(bytes, at + 4, big_endian) + first;
    }
  }
  static std::uint32_t Word(const std::string& bytes, std::size_t at, bool big_endian) {
    const std::uint32_t number = BigEndian(bytes, at);
    return big_endian ? number : __builtin_bswap32(number);
  }
  void Put(std::string& bytes, std::size_t at) const {
    PutBigEndian(first, bytes, at);
    PutBigEndian(second, bytes, at + 4);
  }

  std::uint32_t first = 0;
  std::uint32_t second = 0;
};

/// The log with its header's checksum, and that of each whole frame in turn, made to fit.
std::string WithFittingChecksums(std::string log) {
  if (log.size() < kHeaderSize) return log;
  const bool big_endian = (BigEndian(log, 0) & 1) != 0;
  const std::uint32_t page_size = BigEndian(log, 8);
  Checksum checksum;
  checksum.Add(log, 0, kSummed, big_endian);
  checksum.Put(log, kSummed);
  if (page_size < kSmallestPage || page_size > kLargestPage) return log;
  const std::size_t frame_size = kFrameHeaderSize + page_size;
  for (std::size_t at = kHeaderSize; at + frame_size <= log.size(); at += frame_size) {
    checksum.Add(log, at, kFrameSummed, big_endian);
    checksum.Add(log, at + kFrameHeaderSize, page_size, big_endian);
    checksum.Put(log, at + kChecksumAt);
  }
  return log;
}

}  // namespace
}  // namespace tilva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  const std::string_view bytes = AsBytes(data, size);
  LogLosesCommits(bytes);
  const std::string fitted = WithFittingChecksums(std::string(bytes));
  if (fitted != bytes) LogLosesCommits(fitted);
  return 0;
}
