/*
 * Translates SDL's pointer, wheel, key and text events into calls on the game's `input()`. Pointer
 * positions go from points to pixels and then to the units of the game's screen; key codes go
 * through a lookup, and those it does not know are dropped. The result tells only whether the kind
 * of event is handled, so an unknown or repeated key still counts as input.
 */
#include "platform/desktop/input_events.h"

#include <SDL.h>

#include <optional>

#include "engine/draw/screen.h"
#include "engine/input/input.h"

namespace tilva {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_TAB, Key::kTab},
    {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_AC_BACK, Key::kEscape},
    {SDLK_SPACE, Key::kSpace},
    {SDLK_DELETE, Key::kDelete},
    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},
    {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_LSHIFT, Key::kShift},
    {SDLK_RSHIFT, Key::kShift},
    {SDLK_LCTRL, Key::kControl},
    {SDLK_RCTRL, Key::kControl},
    {SDLK_LALT, Key::kAlt},
    {SDLK_RALT, Key::kAlt},
};

constexpr std::pair<Uint8, PointerButton> kButtons[] = {{SDL_BUTTON_LEFT, PointerButton::kPrimary},
                                                        {SDL_BUTTON_RIGHT, PointerButton::kSecondary},
                                                        {SDL_BUTTON_MIDDLE, PointerButton::kMiddle}};

std::optional<Key> KeyOfCode(SDL_Keycode code) {
  // Letter codes are those of the lower case: SDLK_c is 2 past SDLK_a and becomes 'C'. Digit codes
  // are the digits' own characters.
  if (code >= SDLK_a && code <= SDLK_z) return KeyOf(static_cast<char>('A' + code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return KeyOf(static_cast<char>(code));
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return std::nullopt;
}

void MovePointer(Vec2 pixel) {
  // SDL counts y downwards from the window's top, the game upwards from its screen's bottom. With
  // min.x at 100, max.y at 1000 and a scale of 2, pixel (150, 900) becomes (25, 50).
  const Rect screen = ScreenInWindow();
  input().MovePointer(Vec2{pixel.x - screen.min.x, screen.max.y - pixel.y} / PixelScale());
}

void QueueButton(const SDL_MouseButtonEvent& event, Vec2 pixels_per_point) {
  // The pointer moves first, so that the press counts where it was made even if no motion event
  // came before it.
  MovePointer(Vec2{event.x, event.y} * pixels_per_point);
  for (const auto& [known, button] : kButtons) {
    if (known == event.button) input().SetButton(button, event.state == SDL_PRESSED);
  }
}

void QueueKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyOfCode(event.keysym.sym);
  // A held key sends further presses marked as repeats; only the first press and the release are
  // passed on.
  if (key && !event.repeat) input().SetKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

bool QueueInput(const SDL_Event& event, Vec2 pixels_per_point) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(Vec2{event.motion.x, event.motion.y} * pixels_per_point);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      QueueButton(event.button, pixels_per_point);
      return true;
    case SDL_MOUSEWHEEL:
      input().TurnWheel(event.wheel.preciseY);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      QueueKey(event.key);
      return true;
    case SDL_TEXTINPUT:
      input().Type(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      input().Compose(event.edit.text);
      return true;
  }
  return false;
}

}  // namespace tilva
