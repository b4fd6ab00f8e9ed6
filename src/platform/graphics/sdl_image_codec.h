#pragma once

#include "engine/services/images.h"

namespace tilva {

/// PNG and JPEG through SDL_image. It needs no display.
class SdlImageCodec final : public ImageCodec {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::string Encode(const Bitmap& bitmap, Format format) override;
};

}  // namespace tilva
