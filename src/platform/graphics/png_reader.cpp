#include "platform/graphics/png_reader.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tilva {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kChunkFrame = 12;
constexpr int kHeaderSize = 13;
constexpr int kBitDepth = 8;
constexpr int kRgb = 2;
constexpr int kRgba = 6;
constexpr int kBytesOut = 4;
constexpr std::uint8_t kOpaque = 255;
constexpr int kSpare = 1;
/// Keeps a row's length within an int.
constexpr int kLongestSide = 1 << 16;
/// Deflate packs no more than this many bytes into one, so a few bytes cannot claim gigabytes.
constexpr std::size_t kMostInflation = 1032;

enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t BigEndian(const char* bytes) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(bytes);
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

/// A pixel's channels side by side; a pixel depends on the one before it, so only they can go at once.
using PixelBytes = std::uint8_t __attribute__((vector_size(4)));
using Channels = std::int16_t __attribute__((vector_size(8)));

/// Four bytes, even of a pixel of three: rows of three channels have a byte to spare after them.
Channels Load(const std::uint8_t* pixel) {
  PixelBytes bytes;
  std::memcpy(&bytes, pixel, sizeof bytes);
  return __builtin_convertvector(bytes, Channels);
}

void Store(Channels channels, std::uint8_t* pixel) {
  const PixelBytes bytes = __builtin_convertvector(channels & 0xff, PixelBytes);
  std::memcpy(pixel, &bytes, sizeof bytes);
}

/// With the sign's bits rather than a choice, which the compiler would make lane by lane.
Channels Magnitude(Channels value) {
  const Channels sign = value >> 15;
  return (value ^ sign) - sign;
}

/// A comparison gives all ones where it holds.
Channels Choose(Channels mask, Channels yes, Channels no) { return (mask & yes) | (~mask & no); }

/// Undoes a row's filter from `in` to `out`. `above` is the row before, already undone, or zeros.
template <int kChannels>
bool Unfilter(std::uint8_t filter, const std::uint8_t* in, std::uint8_t* out, const std::uint8_t* above,
              int length) {
  switch (filter) {
    case kNone:
      std::memcpy(out, in, length);
      return true;
    case kSub:
      std::memcpy(out, in, kChannels);
      for (int at = kChannels; at < length; ++at) out[at] = in[at] + out[at - kChannels];
      return true;
    case kUp:
      for (int at = 0; at < length; ++at) out[at] = in[at] + above[at];
      return true;
    case kAverage:
      for (int at = 0; at < kChannels; ++at) out[at] = in[at] + above[at] / 2;
      for (int at = kChannels; at < length; ++at) out[at] = in[at] + (out[at - kChannels] + above[at]) / 2;
      return true;
    case kPaeth: {
      Channels left{}, up_left{};
      for (int at = 0; at < length; at += kChannels) {
        const Channels up = Load(above + at);
        // Of left, up and up-left, the one nearest to left + up - up-left, in that order when they tie.
        const Channels to_left = Magnitude(up - up_left), to_up = Magnitude(left - up_left);
        const Channels to_up_left = Magnitude(up - up_left + left - up_left);
        const Channels guess = Choose((to_left <= to_up) & (to_left <= to_up_left), left,
                                      Choose(to_up <= to_up_left, up, up_left));
        left = (Load(in + at) + guess) & 0xff;
        Store(left, out + at);
        up_left = up;
      }
      return true;
    }
    default:
      return false;
  }
}

/// Four channels go straight into the bitmap; three go through a row of their own.
template <int kChannels>
bool Unpack(const std::vector<std::uint8_t>& filtered, Bitmap& bitmap) {
  const int length = bitmap.width * kChannels;
  std::vector<std::uint8_t> rows(2 * (length + kSpare));
  const std::uint8_t* above = rows.data() + length + kSpare;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* in = &filtered[y * std::size_t(length + 1)];
    std::uint8_t* out = &bitmap.pixels[y * std::size_t(bitmap.width) * kBytesOut];
    if (kChannels != kBytesOut) out = rows.data() + (y % 2) * (length + kSpare);
    if (!Unfilter<kChannels>(in[0], in + 1, out, above, length)) return false;
    above = out;
    if (kChannels == kBytesOut) continue;
    std::uint8_t* to = &bitmap.pixels[y * std::size_t(bitmap.width) * kBytesOut];
    for (int x = 0; x < bitmap.width; ++x, out += kChannels, to += kBytesOut) {
      std::memcpy(to, out, kChannels);
      to[3] = kOpaque;
    }
  }
  return true;
}

}  // namespace

std::optional<Bitmap> ReadPlainPng(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  Bitmap bitmap;
  int channels = 0;
  std::string compressed;
  for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
    const std::uint32_t length = BigEndian(&bytes[at]);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, length);
    const std::uint32_t sum = BigEndian(&bytes[at + 8 + length]);
    if (libdeflate_crc32(0, &bytes[at + 4], length + 4) != sum) return std::nullopt;
    at += kChunkFrame + length;

    const bool is_first = channels == 0;
    if (is_first != (type == "IHDR")) return std::nullopt;
    if (type == "IHDR") {
      if (length != kHeaderSize) return std::nullopt;
      bitmap.width = static_cast<int>(BigEndian(&data[0]));
      bitmap.height = static_cast<int>(BigEndian(&data[4]));
      const bool is_plain = data[8] == kBitDepth && (data[9] == kRgb || data[9] == kRgba) && data[10] == 0 &&
                            data[11] == 0 && data[12] == 0;
      const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
      if (!is_plain || !fits(bitmap.width) || !fits(bitmap.height)) return std::nullopt;
      channels = data[9] == kRgba ? 4 : 3;
    } else if (type == "IDAT") {
      compressed.append(data);
    } else if (type == "IEND") {
      const std::size_t row = std::size_t(bitmap.width) * channels + 1;
      if (row * bitmap.height > compressed.size() * kMostInflation) return std::nullopt;
      std::vector<std::uint8_t> filtered(row * bitmap.height + kSpare);
      const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
          libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
      // With no room for a count of bytes, anything but the exact size fails.
      if (!inflater ||
          libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), filtered.data(),
                                     filtered.size() - kSpare, nullptr) != LIBDEFLATE_SUCCESS) {
        return std::nullopt;
      }
      bitmap.pixels.resize(std::size_t(bitmap.width) * bitmap.height * kBytesOut);
      const bool is_read = channels == 4 ? Unpack<4>(filtered, bitmap) : Unpack<3>(filtered, bitmap);
      return is_read ? std::optional(std::move(bitmap)) : std::nullopt;
    } else if (type == "PLTE" || type == "tRNS" || (type[0] & 0x20) == 0) {
      // A palette or a transparent colour, or a critical chunk that is not known: left to the general
      // decoder.
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace tilva
