/*
 * Turns a pointer position along the track into a stepped, clamped value and shows it on the fill
 * and the handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/sprite.h"

namespace tilva {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) on_changed(value_);
}

void Slider::SetValueSilently(float value) {
  // The clamp comes after the rounding: from 0 to 10 in steps of 4, 9 gives 8, but 10 rounds to 12
  // and is cut to 10.
  if (step_ > 0) value = least_ + std::round((value - least_) / step_) * step_;
  value_ = std::clamp(value, least_, most_);
  const float share = most_ > least_ ? (value_ - least_) / (most_ - least_) : 0;
  if (fill_) fill_->SetFill(share);
  if (handle_) handle_->SetAnchor({share, .5f});
}

void Slider::SetParts(Sprite* fill, Object* handle) {
  fill_ = fill;
  handle_ = handle;
  SetValueSilently(value_);
}

void Slider::Follow(const PointerEvent& event) {
  const Rect track = object().LocalRect();
  if (track.empty()) return;
  SetValue(Lerp(least_, most_, (ToLocal(event.position).x - track.min.x) / track.size().x));
}

}  // namespace tilva
