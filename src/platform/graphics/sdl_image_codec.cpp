/*
 * Turns PNG and JPEG bytes into RGBA bitmaps and bitmaps back into either format. Decoding first
 * reads the size from the header and gives nothing for other formats or too long a side; then the
 * plain PNG reader has its try, and SDL_image takes what that leaves. Encoding lets SDL_image
 * write through a stream that appends to a string.
 */
#include "platform/graphics/sdl_image_codec.h"

#include <SDL_image.h>

#include "platform/graphics/png_reader.h"
#include "platform/sdl_support.h"

namespace tilva {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr std::uint32_t kLongestSide = 4096;
constexpr int kJpegQuality = 90;
constexpr int kBytesPerPixel = 4;

/// Bytes beyond the end count as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t number = 0;
  for (std::size_t index = at; index < at + count; ++index) {
    number = number << 8 | (index < bytes.size() ? static_cast<std::uint8_t>(bytes[index]) : 0);
  }
  return number;
}

// Walks from segment to segment after the two signature bytes until a frame header turns up;
// without one the image counts as unreadable.
std::optional<std::uint32_t> LongestSideOfJpeg(std::string_view bytes) {
  constexpr std::uint32_t kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
  // A segment's length counts its own two bytes but not the marker's: one at 2 with length 16 is
  // followed by the next at 20.
  for (std::size_t at = kJpegSignature.size(); at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint32_t marker = BigEndian(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      // Marker, length and a byte of sample precision take five bytes; height and width follow.
      return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
    }
    // Only tables, comments and application data come before the frame.
    const bool has_length = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
    if (!has_length) break;
  }
  return std::nullopt;
}

/// From the header, because a few downloaded bytes can unpack to gigabytes.
std::optional<std::uint32_t> LongestSide(std::string_view bytes) {
  if (bytes.starts_with(kJpegSignature)) return LongestSideOfJpeg(bytes);
  // The first chunk's name stands after eight bytes of signature and four of length.
  if (!bytes.starts_with(kPngSignature) || bytes.find("IHDR") != 12) return std::nullopt;
  return std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

// The string must outlive the stream, which holds only its address.
SDL_RWops StreamInto(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
  return stream;
}

}  // namespace

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes) {
  const auto side = LongestSide(bytes);
  if (!side || *side > kLongestSide) return std::nullopt;
  if (std::optional<Bitmap> plain = ReadPlainPng(bytes)) return plain;
  SdlPointer<SDL_Surface> image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), true));
  // Plain pixels, as all of the game's own are, go into the bitmap without this further copy.
  if (image && (image->format->palette != nullptr || SDL_HasColorKey(image.get()))) {
    // SDL_ConvertPixels is told only a format, so palette colours and a colour key would be lost
    // there.
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) return std::nullopt;
  // With sides up to 4096 this is at most 67108864 bytes, which an int holds.
  Bitmap bitmap{image->w, image->h, std::vector<std::uint8_t>(image->w * image->h * kBytesPerPixel)};
  const int result =
      SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch,
                        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), image->w * kBytesPerPixel);
  if (result != 0) return std::nullopt;
  return bitmap;
}

std::string SdlImageCodec::Encode(const Bitmap& bitmap, Format format) {
  const auto image = SurfaceOver(bitmap);
  std::string bytes;
  SDL_RWops stream = StreamInto(bytes);
  // The stream lives on the stack and has no close function, hence the false.
  const int result = format == Format::kPng ? IMG_SavePNG_RW(image.get(), &stream, false)
                                            : IMG_SaveJPG_RW(image.get(), &stream, false, kJpegQuality);
  if (result != 0) Fail("cannot encode the image: {}", SDL_GetError());
  return bytes;
}

}  // namespace tilva
