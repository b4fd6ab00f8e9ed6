#pragma once

#include "engine/ui/pointer_target.h"

namespace tilva {

class Sprite;

/// A number that is set by pressing or dragging along the width of its object.
class Slider final : public PointerTarget {
 public:
  /// With a `step`, the value keeps to whole steps from `least`.
  explicit Slider(float least = 0, float most = 1, float step = 0)
      : least_(least), most_(most), step_(step), value_(least) {}

  float value() const { return value_; }
  /// Raises `on_changed` if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);

  /// The sprite that fills up to the value, and the child that rides on it. Either may be null.
  void SetParts(Sprite* fill, Object* handle);

  bool IsButton() const override { return true; }

  Signal<float> on_changed;

 private:
  Axes DragAxes() const override { return Axes::kHorizontal; }
  void OnPress(const PointerEvent& event) override { Follow(event); }
  void OnDrag(const PointerEvent& event) override { Follow(event); }
  void Follow(const PointerEvent& event);

  float least_;
  float most_;
  float step_;
  float value_;
  Ref<Sprite> fill_;
  Ref<Object> handle_;
};

}  // namespace tilva
