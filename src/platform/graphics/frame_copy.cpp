#include "platform/graphics/frame_copy.h"

#include <string_view>

namespace tilva {
namespace {

template <typename Function>
Function Lookup(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

FrameCopy::FrameCopy(SDL_Renderer& renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // Only SDL's desktop OpenGL renderer draws into a texture through a framebuffer that can be read back so.
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl") return;
  get_integer_ = Lookup<decltype(get_integer_)>("glGetIntegerv");
  bind_framebuffer_ = Lookup<decltype(bind_framebuffer_)>("glBindFramebuffer");
  is_enabled_ = Lookup<decltype(is_enabled_)>("glIsEnabled");
  enable_ = Lookup<decltype(enable_)>("glEnable");
  disable_ = Lookup<decltype(disable_)>("glDisable");
  if (get_integer_ && bind_framebuffer_ && is_enabled_ && enable_ && disable_)
    blit_ = Lookup<decltype(blit_)>("glBlitFramebuffer");
  if (const auto get_string = Lookup<decltype(&glGetString)>("glGetString")) {
    const auto* name = reinterpret_cast<const char*>(get_string(GL_RENDERER));
    const std::string_view renderer_name = name != nullptr ? name : "";
    is_software_ = renderer_name.starts_with("llvmpipe") || renderer_name.starts_with("softpipe");
  }
}

bool FrameCopy::Copy(SDL_Texture& target) {
  int width = 0, height = 0;
  SDL_QueryTexture(&target, nullptr, nullptr, &width, &height);
  // SDL binds the framebuffer of a texture that is drawn into as it becomes the target.
  SDL_SetRenderTarget(&renderer_, &target);
  SDL_RenderFlush(&renderer_);
  GLint framebuffer = 0;
  get_integer_(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderFlush(&renderer_);
  GLint window = 0;
  get_integer_(GL_DRAW_FRAMEBUFFER_BINDING, &window);
  if (framebuffer == window) return false;
  // A clip that SDL left on would cut the copy. It is put back as it was, since SDL remembers it so.
  const bool clips = is_enabled_(GL_SCISSOR_TEST) != 0;
  if (clips) disable_(GL_SCISSOR_TEST);
  bind_framebuffer_(GL_READ_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  // The texture's rows lie as the window's do, since what is drawn into it is drawn upside down.
  blit_(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  bind_framebuffer_(GL_READ_FRAMEBUFFER, static_cast<GLuint>(window));
  if (clips) enable_(GL_SCISSOR_TEST);
  return true;
}

}  // namespace tilva
