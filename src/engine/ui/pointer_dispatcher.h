#pragma once

#include "engine/ui/pointer_target.h"

namespace tilva {

/// Turns the raw pointer into the events of `PointerTarget`s.
class PointerDispatcher {
 public:
  /// How far a press must travel, in the virtual screen, to be a drag.
  static constexpr float kDragThreshold = 20;

  /// The engine's step.
  static void Dispatch();

 private:
  using Handler = void (PointerTarget::*)(const PointerEvent&);

  void Update();
  void Hover(Object* object);
  void Press();
  void Move();
  void BeginDrag(Object& dragged);
  void Release();
  void TurnWheel();
  Object* TakerOfDrag(Vec2 travel) const;
  void Send(Object* object, Handler handler) const;

  PointerEvent event_;
  Ref<Object> hovered_;
  Ref<Object> pressed_;
  Ref<Object> dragged_;
};

}  // namespace tilva
