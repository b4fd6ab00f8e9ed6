#include "platform/desktop/error_window.h"

#include <SDL.h>

#include <cstdlib>

namespace tilva {
namespace {

constexpr char kTitle[] = "Tilva cannot go on";

}  // namespace

void ShowErrorWindow(const std::string& line) {
  // On the display's own driver, as the game's window: SDL's fallback, a helper program, may be missing.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11");
    // Without a display this fails, and the line on the standard error is all there is.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, line.c_str(), nullptr);
}

}  // namespace tilva
