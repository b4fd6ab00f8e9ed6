#pragma once

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace tilva {

/// The pointer at the moment of an event. Positions are in the virtual screen.
struct PointerEvent {
  Vec2 position{};
  /// Since the frame before.
  Vec2 delta{};
  Vec2 press_position{};
  /// Notches turned; away from the player is positive.
  float wheel = 0;
};

enum class Axes { kNone, kHorizontal, kVertical, kBoth };

/// Whether `axes` has x (0) or y (1).
constexpr bool HasAxis(Axes axes, int axis) { return (static_cast<int>(axes) >> axis & 1) != 0; }

/// A component that hears the pointer over its object's rectangle, or over its sprite when the object has no
/// size. Of the objects under the pointer only the one drawn last hears, with every target that it has.
/// Alpha does not matter; a target that is disabled, inactive or clipped away is not there.
class PointerTarget : public Component {
 public:
  /// Widens the area on every side, for small things under big fingers.
  void SetPadding(Vec2 padding) { padding_ = padding; }
  /// Where it can be hit, in its object's space.
  Rect Area() const;

  /// Whether it is something that the player taps.
  virtual bool IsButton() const { return false; }

 protected:
  PointerTarget();

  /// `screen_point` in its object's space.
  Vec2 ToLocal(Vec2 screen_point) const;

 private:
  friend class PointerDispatcher;

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerLeave(const PointerEvent&) {}
  virtual void OnPress(const PointerEvent&) {}
  /// The press is over, wherever the pointer is now; also when an ancestor has taken it as a drag.
  virtual void OnRelease(const PointerEvent&) {}
  /// After a release over the object that was pressed, unless there was a drag.
  virtual void OnClick(const PointerEvent&) {}

  /// A drag goes to the nearest object, from the pressed one up, that takes drags in its direction; failing
  /// that, to the nearest that takes any.
  virtual Axes DragAxes() const { return Axes::kNone; }
  /// A press that may become its drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  /// The wheel goes to the nearest object, from the one under the pointer up, that takes it.
  virtual bool TakesWheel() const { return false; }
  virtual void OnWheel(const PointerEvent&) {}

  Vec2 padding_{};
};

/// Keeps the pointer from whatever is drawn under it.
class InputBlocker final : public PointerTarget {};

/// Rules the targets on its object and under it, as those of a panel that is closing.
class InputGroup final : public Component {
 public:
  /// When false they hear no new press, click, drag or wheel, but still block what is under them.
  bool interactable = true;
  /// When false the pointer goes through them.
  bool blocks = true;
};

/// The pointer's events as signals, for an object that needs no class of its own.
class PointerListener final : public PointerTarget {
 public:
  explicit PointerListener(Axes drag_axes = Axes::kNone) : drag_axes_(drag_axes) {}

  using Event = Signal<const PointerEvent&>;
  Event entered, left, pressed, released, clicked, drag_began, dragged, drag_ended;

 private:
  void OnPointerEnter(const PointerEvent& event) override { entered(event); }
  void OnPointerLeave(const PointerEvent& event) override { left(event); }
  void OnPress(const PointerEvent& event) override { pressed(event); }
  void OnRelease(const PointerEvent& event) override { released(event); }
  void OnClick(const PointerEvent& event) override { clicked(event); }
  Axes DragAxes() const override { return drag_axes_; }
  void OnDragBegin(const PointerEvent& event) override { drag_began(event); }
  void OnDrag(const PointerEvent& event) override { dragged(event); }
  void OnDragEnd(const PointerEvent& event) override { drag_ended(event); }

  Axes drag_axes_;
};

/// Every target that is running, in the order of creation.
std::vector<PointerTarget*> RunningPointerTargets();

}  // namespace tilva
