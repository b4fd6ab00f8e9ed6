#include "platform/desktop/window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/draw/screen.h"
#include "platform/desktop/input_events.h"
#include "platform/desktop/system_language.h"
#include "platform/phone/desktop_phone.h"

namespace tilva {
namespace {

constexpr char kNoDisplay[] = "there is no display to open a window on";
constexpr Vec2i kSmallestWindow{180, 320};
/// Of the display's free height; the rest is for the title bar.
constexpr float kHeightShare = .92f;
/// Even when no event comes, a minimised game looks up this often, to save what it still has to.
constexpr int kLongestSleepMilliseconds = 500;

SdlService StartVideo() {
  // Left to itself, SDL would fall back on drawing off screen, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  return {SDL_INIT_VIDEO, kNoDisplay};
}

Vec2i SizeThatFits() {
  const ScreenShape shape;
  const Vec2 screen{shape.width, shape.least_height};
  SDL_Rect free{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &free);
  return glm::round(screen * std::min(free.w / screen.x, free.h * kHeightShare / screen.y));
}

SdlPointer<SDL_Window> OpenWindow(Vec2i size) {
  return OwnOrFail(SDL_CreateWindow("Tilva", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   "cannot open a window");
}

}  // namespace

Window::Window(std::optional<Vec2i> size)
    : video_(StartVideo()), window_(OpenWindow(size ? *size : SizeThatFits())), renderer_(*window_) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
  SetVerticalSync(true);
  SDL_StopTextInput();
}

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(window_.get(), SurfaceOver(icon).get()); }

bool Window::TakeEvents() {
  if (minimised_) SDL_WaitEventTimeout(nullptr, kLongestSleepMilliseconds);
  bool any_input = false;
  for (SDL_Event event; SDL_PollEvent(&event);) any_input = Take(event) || any_input;
  return any_input;
}

bool Window::Take(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    Quit();
    return true;
  }
  if (event.type == SDL_WINDOWEVENT) {
    Take(event.window);
    // A window that is uncovered, moved or resized is to be drawn again at once.
    return true;
  }
  Vec2i points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return QueueInput(event, Vec2(renderer_.PixelSize()) / Vec2(glm::max(points, 1)));
}

void Window::Take(const SDL_WindowEvent& event) {
  minimised_ = (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(renderer_.PixelSize());
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_change_ = true;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_change_ = false;
}

std::string Window::SystemLanguage() { return LanguageOfEnvironment(); }

void Window::OpenAddress(std::string_view address) {
  // Anything else could name a file or a program, and the desktop would start it.
  const bool is_allowed =
      address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
  if (!is_allowed) return LogWarning("{} is neither a web nor a mail address", address);
  if (SDL_OpenURL(std::string(address).c_str()) != 0)
    LogWarning("cannot open {}: {}", address, SDL_GetError());
}

void Window::ScheduleNotification(const Notification& notification) {
  DesktopPhone::LogReminder(notification);
}

void Window::SetVerticalSync(bool on) {
  vertical_sync_ = on;
  renderer_.SetVerticalSync(on);
}

void Window::SetTextEntry(bool on) { (on ? SDL_StartTextInput : SDL_StopTextInput)(); }

}  // namespace tilva
