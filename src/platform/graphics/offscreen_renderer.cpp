#include "platform/graphics/offscreen_renderer.h"

namespace tilva {
namespace {

constexpr char kTrouble[] = "cannot draw off screen";

SdlService StartOffscreenVideo() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody here would read the event that SDL turns Ctrl+C into.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return {SDL_INIT_VIDEO, kTrouble};
}

}  // namespace

OffscreenRenderer::OffscreenRenderer(Vec2i size)
    : video_(StartOffscreenVideo()),
      surface_(OwnOrFail(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL), kTrouble)),
      renderer_(*surface_) {}

Bitmap OffscreenRenderer::Draw(const DrawList& list) {
  renderer_.Draw(list);
  return renderer_.ReadPixels();
}

}  // namespace tilva

#ifdef __SANITIZE_ADDRESS__
// Keeps the OpenGL driver loaded: all that its statics point to would otherwise be reported as leaked.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
