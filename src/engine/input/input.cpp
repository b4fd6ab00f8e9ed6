/*
 * Turns the queue of platform events into one frame's state. Each frame clears what lasts a single
 * frame, then takes events until one refuses; that one stays in front, so order is kept.
 */
#include "engine/input/input.h"

#include "engine/core/game_static.h"

namespace tilva {
namespace {

Input& current = GameStatic<Input>();

}  // namespace

Input& input() { return current; }

void Input::BeginFrame() {
  // Must be read before `down_` is cleared.
  pressed_last_frame_ = WentDown();
  moved_ = false;
  down_.reset();
  up_.reset();
  wheel_ = 0;
  typed_.clear();
  while (!events_.empty() && std::visit([this](const auto& event) { return Take(event); }, events_.front())) {
    events_.pop_front();
  }
}

bool Input::Take(const Move& move) {
  if (WentDown() || WentUp()) return false;
  moved_ = moved_ || move.position != pointer_;
  pointer_ = move.position;
  return true;
}

bool Input::Take(const Switch& change) {
  if (down_[change.index] || up_[change.index] || !typed_.empty()) return false;
  // For a queued press, move and release, the release waits for a third frame, so that the move is
  // seen while held.
  const bool ends_flick = change.index == Index(PointerButton::kPrimary) && pressed_last_frame_ && moved_;
  if (ends_flick) return false;
  (change.down ? down_ : up_)[change.index] = true;
  held_[change.index] = change.down;
  return true;
}

bool Input::Take(const Turn& turn) {
  wheel_ += turn.notches;
  return true;
}

bool Input::Take(const Typing& typing) {
  if (typing.finished) typed_ += typing.text;
  composition_ = typing.finished ? "" : typing.text;
  return true;
}

}  // namespace tilva
