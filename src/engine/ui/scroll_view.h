#pragma once

#include "engine/ui/pointer_target.h"

namespace tilva {

/// Makes its object a clipped window on a larger child, which is moved by drags and the wheel, glides on
/// after a flick and springs back from beyond its ends.
class ScrollView final : public PointerTarget {
 public:
  /// Makes the child "Content". It hangs from the top (from the left, if only `kHorizontal`) and spans the
  /// window on an axis that does not scroll. Give it a length, or a layout that `fits`.
  explicit ScrollView(Axes axes = Axes::kVertical);

  Object& content() const { return *content_; }

  /// Which ways the player can move it now.
  Axes axes() const { return axes_; }
  void SetAxes(Axes axes) { axes_ = axes; }

  /// What the window shows: x from 0 (the left end) to 1, y from 0 (the bottom) to 1 (the top).
  Vec2 NormalisedPosition() const;
  void SetNormalisedPosition(Vec2 position);
  /// The position that puts `item`, which lies under the content, as near the middle as the ends allow.
  Vec2 PositionOf(const Object& item);
  void ScrollTo(const Object& item) { SetNormalisedPosition(PositionOf(item)); }

  bool IsDragging() const { return dragging_; }
  /// In its own units a second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = wheel_travel_ = {}; }

  /// With the normalised position, late in each frame in which the content has moved.
  Signal<Vec2> on_scrolled;

 private:
  Axes DragAxes() const override { return axes_; }
  void OnGrab(const PointerEvent&) override { StopMovement(); }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
  bool TakesWheel() const override { return axes_ != Axes::kNone; }
  void OnWheel(const PointerEvent& event) override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// The local positions that the content may rest at.
  Rect Limits() const;
  void ArrangeContent();
  float Glide(int axis, float position, const Rect& limits);

  Ref<Object> content_;
  Axes axes_;
  bool dragging_ = false;
  /// From the pointer to the content, as the drag began.
  Vec2 grip_{};
  Vec2 velocity_{};
  /// What the wheel has asked for and the content has yet to move.
  Vec2 wheel_travel_{};
  Vec2 last_position_{};
};

}  // namespace tilva
