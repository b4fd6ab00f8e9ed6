// A PNG of the game's art, as the image codec first tries to read it. Each input is read as it is, and again
// with its checksums made to fit, so that changes to the pixels reach the filters rather than stopping at a
// checksum.

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <string>

#include "fuzz/support/fuzz_input.h"
#include "platform/graphics/png_reader.h"

namespace tilva {
namespace {

constexpr std::size_t kSignature = 8;
constexpr std::size_t kChunkFrame = 12;
constexpr std::size_t kZlibHeader = 2;
constexpr std::size_t kZlibTrailer = 4;
constexpr std::size_t kHeaderSize = 13;
constexpr int kRgba = 6;
/// The reader's own bound on how far deflate packs.
constexpr std::size_t kMostInflation = 1032;

std::uint32_t BigEndian(const char* bytes) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(bytes);
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

void PutBigEndian(std::uint32_t number, char* bytes) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(number >> (24 - 8 * i));
}

/// Where each chunk's data starts, and how long it is, as far as the chunks are whole.
struct Chunk {
  std::size_t data;
  std::size_t length;
  bool is_pixels;
};

std::vector<Chunk> ChunksOf(const std::string& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = kSignature; at + kChunkFrame <= png.size();) {
    const std::size_t length = BigEndian(&png[at]);
    if (length > png.size() - at - kChunkFrame) break;
    chunks.push_back({at + 8, length, png.compare(at + 4, 4, "IDAT") == 0});
    at += kChunkFrame + length;
  }
  return chunks;
}

/// What the header's size and channels ask the pixel chunks to inflate to; none without a header.
std::size_t InflatedSize(const std::string& png, const std::vector<Chunk>& chunks) {
  if (chunks.empty() || chunks.front().length != kHeaderSize) return 0;
  const char* header = &png[chunks.front().data];
  const std::size_t channels = header[9] == kRgba ? 4 : 3;
  return (std::size_t{BigEndian(header)} * channels + 1) * BigEndian(header + 4);
}

/// The Adler-32 of what the pixel chunks inflate to, in place of the one that the stream ends with.
void FitPixelChecksum(std::string& png, const std::vector<Chunk>& chunks) {
  const std::size_t size = InflatedSize(png, chunks);
  std::string stream;
  std::vector<std::size_t> places;
  for (const Chunk& chunk : chunks) {
    if (!chunk.is_pixels) continue;
    for (std::size_t i = 0; i < chunk.length; ++i) places.push_back(chunk.data + i);
    stream.append(png, chunk.data, chunk.length);
  }
  if (size == 0 || stream.size() < kZlibHeader + kZlibTrailer || size > stream.size() * kMostInflation)
    return;
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  std::string inflated(size, '\0');
  std::size_t read = 0, written = 0;
  if (libdeflate_deflate_decompress_ex(inflater.get(), &stream[kZlibHeader], stream.size() - kZlibHeader,
                                       inflated.data(), inflated.size(), &read,
                                       &written) != LIBDEFLATE_SUCCESS ||
      kZlibHeader + read + kZlibTrailer > stream.size()) {
    return;
  }
  char sum[kZlibTrailer];
  PutBigEndian(libdeflate_adler32(1, inflated.data(), written), sum);
  for (std::size_t i = 0; i < kZlibTrailer; ++i) png[places[kZlibHeader + read + i]] = sum[i];
}

/// The input with every chunk's CRC, and the pixels' Adler-32, made to fit.
std::string WithFittingChecksums(std::string png) {
  const std::vector<Chunk> chunks = ChunksOf(png);
  FitPixelChecksum(png, chunks);
  for (const Chunk& chunk : chunks) {
    PutBigEndian(libdeflate_crc32(0, &png[chunk.data - 4], chunk.length + 4),
                 &png[chunk.data + chunk.length]);
  }
  return png;
}

void Read(std::string_view bytes) {
  const std::optional<Bitmap> bitmap = ReadPlainPng(bytes);
  // A picture that is read has all of its pixels.
  if (bitmap && bitmap->pixels.size() != std::size_t(bitmap->width) * bitmap->height * 4) __builtin_trap();
}

}  // namespace
}  // namespace tilva

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilva;
  const std::string_view bytes = AsBytes(data, size);
  Read(bytes);
  const std::string fitted = WithFittingChecksums(std::string(bytes));
  if (fitted != bytes) Read(fitted);
  return 0;
}
