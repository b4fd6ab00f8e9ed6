#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace tilva {

/// Touch and the left mouse button are both `kPrimary`.
enum class PointerButton { kPrimary, kSecondary, kMiddle };

/// Letters and digits are made with `KeyOf`. Escape is Back.
enum class Key : unsigned char {
  kBackspace = '\b',
  kTab = '\t',
  kEnter = '\r',
  kEscape = 27,
  kSpace = ' ',
  kDelete = 127,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kShift,
  kControl,
  kAlt,
};

/// The key of a capital letter or a digit.
constexpr Key KeyOf(char character) { return static_cast<Key>(character); }

/// The pointer and the keyboard as they are in this frame. Positions are in the virtual screen, y up.
class Input {
 public:
  Vec2 pointer() const { return pointer_; }
  bool IsHeld(PointerButton button = PointerButton::kPrimary) const { return held_[Index(button)]; }
  bool WentDown(PointerButton button = PointerButton::kPrimary) const { return down_[Index(button)]; }
  bool WentUp(PointerButton button = PointerButton::kPrimary) const { return up_[Index(button)]; }
  /// Notches turned in this frame; away from the player is positive.
  float wheel() const { return wheel_; }

  bool IsHeld(Key key) const { return held_[Index(key)]; }
  bool WentDown(Key key) const { return down_[Index(key)]; }
  bool WentUp(Key key) const { return up_[Index(key)]; }
  /// What was typed in this frame, as UTF-8.
  const std::string& typed() const { return typed_; }
  /// What the input method is still putting together.
  const std::string& composition() const { return composition_; }

  // For the platform. Events queue up; those that would hide each other are spread over frames, so that
  // the quickest tap or flick is seen as a press, a move and a release.
  void MovePointer(Vec2 position) { events_.emplace_back(Move{position}); }
  void SetButton(PointerButton button, bool down) { events_.emplace_back(Switch{Index(button), down}); }
  void SetKey(Key key, bool down) { events_.emplace_back(Switch{Index(key), down}); }
  void TurnWheel(float notches) { events_.emplace_back(Turn{notches}); }
  void Type(std::string text) { events_.emplace_back(Typing{std::move(text), true}); }
  void Compose(std::string text) { events_.emplace_back(Typing{std::move(text), false}); }
  bool HasQueuedEvents() const { return !events_.empty(); }

  /// The engine's step.
  void BeginFrame();

 private:
  static constexpr std::size_t kKeyCount = 256;
  static constexpr std::size_t kButtonCount = 3;
  using Switches = std::bitset<kKeyCount + kButtonCount>;

  struct Move {
    Vec2 position;
  };
  struct Switch {
    std::size_t index;
    bool down;
  };
  struct Turn {
    float notches;
  };
  struct Typing {
    std::string text;
    bool finished;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static std::size_t Index(PointerButton button) { return kKeyCount + static_cast<std::size_t>(button); }

  /// Each takes its event, unless that must wait for the next frame.
  bool Take(const Move& move);
  bool Take(const Switch& change);
  bool Take(const Turn& turn);
  bool Take(const Typing& typing);

  std::deque<std::variant<Move, Switch, Turn, Typing>> events_;
  Vec2 pointer_{};
  Switches held_;
  Switches down_;
  Switches up_;
  float wheel_ = 0;
  std::string typed_;
  std::string composition_;
  bool pressed_last_frame_ = false;
  bool moved_ = false;
};

Input& input();

}  // namespace tilva
