/*
 * Each click goes through `SetOn`, which returns early if nothing changes and raises `on_changed`
 * only after the marks have switched, so listeners see the new state.
 */
#include "engine/ui/toggle.h"

namespace tilva {

Toggle::Toggle(bool on) : on_(on) {
  on_click.Connect(this, [this] { SetOn(!on_); });
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  on_changed(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (on_mark_) on_mark_->SetActive(on);
  if (off_mark_) off_mark_->SetActive(!on);
}

void Toggle::SetMarks(Object* on_mark, Object* off_mark) {
  on_mark_ = on_mark;
  off_mark_ = off_mark;
  SetOnSilently(on_);
}

}  // namespace tilva
