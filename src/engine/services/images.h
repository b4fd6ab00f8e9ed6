#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilva {

/// Pixels in memory: red, green, blue and straight alpha, a byte each, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Reads and writes image files.
class ImageCodec {
 public:
  enum class Format { kPng, kJpeg };

  virtual ~ImageCodec() = default;

  /// Nothing when the bytes are no PNG or JPEG, or the image is unreasonably large.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  virtual std::string Encode(const Bitmap& bitmap, Format format) = 0;
};

}  // namespace tilva
