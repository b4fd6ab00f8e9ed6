#pragma once

#include <SDL.h>
#include <SDL_opengl.h>

namespace tilva {

/// Copies a texture that is drawn into, pixel for pixel, to the window, with OpenGL's own copy where SDL
/// draws with it: a software driver then moves the rows as they are, where drawing the texture as a picture
/// would shade every pixel of the window.
class FrameCopy {
 public:
  explicit FrameCopy(SDL_Renderer& renderer);

  /// Whether the driver can copy; without it, `Copy` cannot be called.
  bool can_copy() const { return blit_ != nullptr; }
  /// Whether the driver is one whose window may still hold what it showed, so that a frame can be drawn over
  /// the one before: a software rasteriser's swap copies the frame to the screen, and the next is drawn into
  /// the same buffer. Whether it does must still be seen.
  bool window_may_keep_frames() const { return is_software_; }

  /// Copies the whole of `target`, which is the size of the window and is drawn upside down, as the window's
  /// rows are counted, to the window, which is what is drawn on then. False if SDL drew into it otherwise,
  /// and nothing was copied.
  bool Copy(SDL_Texture& target);

 private:
  SDL_Renderer& renderer_;
  decltype(&glGetIntegerv) get_integer_ = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bind_framebuffer_ = nullptr;
  PFNGLBLITFRAMEBUFFERPROC blit_ = nullptr;
  decltype(&glIsEnabled) is_enabled_ = nullptr;
  decltype(&glEnable) enable_ = nullptr;
  decltype(&glDisable) disable_ = nullptr;
  bool is_software_ = false;
};

}  // namespace tilva
