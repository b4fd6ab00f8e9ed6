/*
 * Once a frame, compares the pointer with the frame before and turns what changed into calls on
 * the targets of single objects. Update first finds the hovered object, since a press takes its
 * object from there, and then handles the press or the movement, the release and the wheel. Three
 * references carry the state from frame to frame: the hovered, the pressed and the dragged object.
 * They are changed before the handlers that hear of it are called. Each event goes through Send,
 * which passes it to every running target of one object.
 */
#include "engine/ui/pointer_dispatcher.h"

#include <cmath>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/input/input.h"
#include "engine/ui/ui_queries.h"

namespace tilva {
namespace {

PointerDispatcher& dispatcher = GameStatic<PointerDispatcher>();

// Collects references and not a view of the components, since the handlers called from such a list
// may destroy targets.
std::vector<Ref<PointerTarget>> TargetsOn(const Object& object) {
  std::vector<Ref<PointerTarget>> targets;
  for (const auto& component : object.components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target != nullptr && target->IsRunning()) targets.emplace_back(target);
  }
  return targets;
}

/// The first object, from `object` up, with a target that `takes`; or null.
template <class Predicate>
Object* NearestThat(Object* object, Predicate takes) {
  for (; object != nullptr; object = object->parent()) {
    for (const PointerTarget* target : TargetsOn(*object)) {
      if (takes(*target)) return object;
    }
  }
  return nullptr;
}

Object* ListenerAt(Vec2 screen_point) {
  Object* object = TargetAt(screen_point);
  return object != nullptr && HearsInput(*object) ? object : nullptr;
}

}  // namespace

void PointerDispatcher::Dispatch() {
  Guarded("the pointer", [] { dispatcher.Update(); });
}

void PointerDispatcher::Update() {
  const Input& now = input();
  event_.delta = now.pointer() - event_.position;
  event_.position = now.pointer();
  event_.wheel = now.wheel();
  const bool moved = event_.delta != Vec2{};
  // A still pointer costs nothing, but an object that slides under it is not hovered until the
  // next input.
  if (!moved && !now.WentDown() && !now.WentUp() && event_.wheel == 0) return;

  // During a drag the hover stays as it was, whatever the pointer passes over.
  if (!dragged_) Hover(ListenerAt(event_.position));
  // A press starts its travel at zero, so movement in the same frame cannot count toward a drag.
  // Down and up within one frame still make a press and then a release.
  if (now.WentDown()) {
    Press();
  } else if (moved) {
    Move();
  }
  if (now.WentUp()) Release();
  if (event_.wheel != 0) TurnWheel();
}

void PointerDispatcher::Hover(Object* object) {
  if (hovered_ == object) return;
  Send(std::exchange(hovered_, object), &PointerTarget::OnPointerLeave);
  Send(hovered_, &PointerTarget::OnPointerEnter);
}

void PointerDispatcher::Press() {
  // A release can be lost with the window's focus.
  Send(std::exchange(pressed_, hovered_), &PointerTarget::OnRelease);
  Send(std::exchange(dragged_, nullptr), &PointerTarget::OnDragEnd);
  event_.press_position = event_.position;
  // Every ancestor hears the grab, so a gliding scroll view stops when a button inside it is
  // pressed.
  for (Object* object = pressed_; object != nullptr; object = object->parent()) {
    Send(object, &PointerTarget::OnGrab);
  }
  Send(pressed_, &PointerTarget::OnPress);
}

void PointerDispatcher::Move() {
  const Vec2 travel = event_.position - event_.press_position;
  if (pressed_ && !dragged_ && glm::length(travel) >= kDragThreshold && HearsInput(*pressed_)) {
    if (Object* taker = TakerOfDrag(travel)) BeginDrag(*taker);
  }
  // Also runs in the frame in which the drag began, so OnDragBegin is followed at once by OnDrag.
  Send(dragged_, &PointerTarget::OnDrag);
}

Object* PointerDispatcher::TakerOfDrag(Vec2 travel) const {
  // The longer side decides, and a tie counts as vertical: a travel of (18, -10) looks for x
  // first, (15, -15) for y.
  const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
  Object* along =
      NearestThat(pressed_, [axis](const auto& target) { return HasAxis(target.DragAxes(), axis); });
  if (along != nullptr) return along;
  return NearestThat(pressed_, [](const auto& target) { return target.DragAxes() != Axes::kNone; });
}

void PointerDispatcher::BeginDrag(Object& dragged) {
  dragged_ = dragged;
  // When an ancestor takes the drag, the pressed object gets its release and loses the hover, and
  // no click can follow. An object that drags itself stays pressed until Release.
  if (pressed_ != &dragged) {
    Send(std::exchange(pressed_, nullptr), &PointerTarget::OnRelease);
    Hover(nullptr);
  }
  Send(dragged_, &PointerTarget::OnDragBegin);
}

void PointerDispatcher::Release() {
  const Ref<Object> pressed = std::exchange(pressed_, nullptr);
  // Settled before any handler runs, as OnRelease may change what is hovered or dragged.
  const bool clicks = !dragged_ && pressed == hovered_.get();
  Send(pressed, &PointerTarget::OnRelease);
  if (clicks) Send(pressed, &PointerTarget::OnClick);
  Send(std::exchange(dragged_, nullptr), &PointerTarget::OnDragEnd);
}

void PointerDispatcher::TurnWheel() {
  Send(NearestThat(hovered_, [](const auto& target) { return target.TakesWheel(); }),
       &PointerTarget::OnWheel);
}

void PointerDispatcher::Send(Object* object, Handler handler) const {
  if (object == nullptr) return;
  for (const Ref<PointerTarget>& target : TargetsOn(*object)) {
    // An earlier handler may have destroyed this target, so the reference is tested right before
    // its use.
    if (target) Guarded(object->Path(), [&] { (target.get()->*handler)(event_); });
  }
}

}  // namespace tilva
