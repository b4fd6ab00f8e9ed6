#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Animator;
class Button;
class zhenbaouiPanel;

/// Rattles the lock of a task that is tapped.
class UI_Book_Item_Card final : public Component {
 public:
  explicit UI_Book_Item_Card(Animator& lockAni);

  void Click();

 private:
  void OnCreate() override;

  Ref<Animator> lockAni;
};

/// One task in the list of the treasure hunt's panel: a numbered knot on a rope, beside its reward.
class UI_BookPanel_Item final : public Component {
 public:
  enum class State { kComplete, kCurrent, kLocked };

  static constexpr Vec2 kSize{820, 176};

  /// Builds the row on its object.
  UI_BookPanel_Item(int task, zhenbaouiPanel& master);

  void UpdateState(State state);

  Ref<Button> button;

 private:
  /// The knot of a task that is complete, and of the others.
  Ref<Object> green;
  Ref<Object> blue;
  /// The tick, the lock and the highlight.
  Ref<Object> hook;
  Ref<Object> locks;
  Ref<Object> high;
  Ref<Object> item;
};

}  // namespace tilva
