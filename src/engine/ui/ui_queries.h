#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace tilva {

class Label;
class Object;
class PointerTarget;

/// The object whose targets a press at `screen_point` would land on; or null.
Object* TargetAt(Vec2 screen_point);
/// Whether the pointer is over any target, so that the world under it should ignore it.
bool IsPointerOverUi();
/// False under an `InputGroup` that is switched off.
bool HearsInput(const Object& object);

/// A point of the screen at which a tap reaches `target` now; none when it is hidden, covered or deaf.
std::optional<Vec2> PointThatReaches(const PointerTarget& target);

/// A button, and a point of the screen at which a tap reaches it.
struct ReachableButton {
  Object* object;
  Vec2 screen_point;
};

/// Every object with a button-like target that a tap would reach now, inert ones too, in tree order.
std::vector<ReachableButton> ReachableButtons();
/// Every label with a text that is drawn on the screen, covered or not, in tree order.
std::vector<Label*> VisibleLabels();

}  // namespace tilva
