#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/services/images.h"

namespace tilva {

/// Frees each kind of thing that SDL makes in the way that SDL asks.
struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has just made, or throws `trouble` with SDL's reason.
template <class T>
SdlPointer<T> OwnOrFail(T* made, std::string_view trouble) {
  if (made == nullptr) Fail("{}: {}", trouble, SDL_GetError());
  return SdlPointer<T>(made);
}

/// A view of `bitmap` for SDL to read.
inline SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;
  return OwnOrFail(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                      bitmap.width, bitmap.height, SDL_BITSPERPIXEL(kFormat),
                                                      bitmap.width * SDL_BYTESPERPIXEL(kFormat), kFormat),
                   "cannot read a bitmap");
}

/// Keeps one of SDL's services running, or throws `trouble`.
class SdlService {
 public:
  SdlService(Uint32 service, std::string_view trouble) : service_(service) {
    if (SDL_InitSubSystem(service) != 0) Fail("{}: {}", trouble, SDL_GetError());
  }
  SdlService(const SdlService&) = delete;
  SdlService& operator=(const SdlService&) = delete;
  ~SdlService() { SDL_QuitSubSystem(service_); }

 private:
  Uint32 service_;
};

}  // namespace tilva
