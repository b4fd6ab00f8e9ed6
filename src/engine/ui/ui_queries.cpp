/*
 * Finds the object that a point lands on and, the other way round, a screen point that reaches a
 * given target. Both directions end in `TopmostAt`, so they agree about what covers what. The work
 * is done in world coordinates, with screen points converted on the way in and out. A target's
 * clipping and input groups are gathered by walking up its parents at each call.
 */
#include "engine/ui/ui_queries.h"

#include <algorithm>
#include <utility>

#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"

namespace tilva {
namespace {

/// The sibling indices from the root down, which compare in tree order.
std::vector<int> PlaceInTree(const Object& object) {
  // The root adds no index, so the second child of the root's first child gets {0, 1}. Its
  // parent's {0} is a prefix of that and compares as less, which puts children after their parent.
  std::vector<int> place;
  for (const Object* at = &object; at->parent() != nullptr; at = at->parent()) {
    place.push_back(at->SiblingIndex());
  }
  std::ranges::reverse(place);
  return place;
}

bool IsDrawnAfter(const Object& first, const Object& second) {
  // The place in the tree only breaks a tie in sorting: at equal sorting, {1} is drawn after {0,
  // 5}.
  return std::pair(first.EffectiveSorting(), PlaceInTree(first)) >
         std::pair(second.EffectiveSorting(), PlaceInTree(second));
}

bool AllGroupsHave(bool InputGroup::*flag, const Object& object) {
  for (const Object* at = &object; at != nullptr; at = at->parent()) {
    const InputGroup* group = at->Get<InputGroup>();
    if (group != nullptr && group->IsEnabled() && !(group->*flag)) return false;
  }
  return true;
}

/// The part of the world in which `object` can be seen.
Rect ClipOf(const Object& object) {
  Rect clip = ViewRect();
  for (const Object* at = &object; at != nullptr; at = at->parent()) {
    if (at->clips()) clip = clip.Intersection(at->WorldRect());
  }
  return clip;
}

bool IsHit(const PointerTarget& target, Vec2 world_point) {
  const Object& object = target.object();
  const Rect area = target.Area();
  const Rect bounds = object.WorldTransform().Bounds(area);
  // The bounds of a turned target are larger than the target, so the point must also lie in the
  // area once taken back into local coordinates. `interactable` is not asked here: a deaf target
  // still covers what lies under it.
  return !bounds.empty() && bounds.Contains(world_point) &&
         area.Contains(object.WorldTransform().Inverse().Point(world_point)) &&
         ClipOf(object).Contains(world_point) && AllGroupsHave(&InputGroup::blocks, object);
}

Object* TopmostAt(Vec2 world_point, const std::vector<PointerTarget*>& targets) {
  Object* topmost = nullptr;
  for (const PointerTarget* target : targets) {
    if (!IsHit(*target, world_point)) continue;
    if (topmost == nullptr || IsDrawnAfter(target->object(), *topmost)) topmost = &target->object();
  }
  return topmost;
}

bool IsVisible(Label& label) {
  if (!label.IsRunning() || label.text().empty() || label.color().a <= 0) return false;
  const Object& object = label.object();
  for (const Object* at = &object; at != nullptr; at = at->parent()) {
    if (at->alpha() <= 0) return false;
  }
  const Rect box = object.LocalRect();
  // A text may be larger than its box, so each axis takes the greater of the two: a box of 100 by
  // 40 with a text of 160 by 30 is tested as 160 by 40.
  const Rect text = Rect::Around(box.centre(), glm::max(box.size(), label.TextSize()));
  return !object.WorldTransform().Bounds(text).Intersection(ClipOf(object)).empty();
}

}  // namespace

Object* TargetAt(Vec2 screen_point) {
  return TopmostAt(ScreenToWorld(screen_point), RunningPointerTargets());
}

bool IsPointerOverUi() { return TargetAt(input().pointer()) != nullptr; }

bool HearsInput(const Object& object) { return AllGroupsHave(&InputGroup::interactable, object); }

std::optional<Vec2> PointThatReaches(const PointerTarget& target) {
  const Object& object = target.object();
  const Rect shown = object.WorldTransform().Bounds(target.Area()).Intersection(ClipOf(object));
  // The limit is one screen unit measured in the world: if that is 2, a strip 1.5 wide is refused.
  const bool is_sliver = std::min(shown.size().x, shown.size().y) < ScreenToWorld().x_axis.x;
  if (!target.IsRunning() || is_sliver || !HearsInput(object)) return std::nullopt;

  // From the middle outwards, and never so near the edge that a button shrinks from under the press.
  constexpr float kShares[] = {.5f, .3f, .7f, .1f, .9f};
  const std::vector<PointerTarget*> targets = RunningPointerTargets();
  for (const float y : kShares) {
    for (const float x : kShares) {
      const Vec2 point = shown.PointAt({x, y});
      // The comparison is by object, so a hit on another target of the same object counts too.
      if (TopmostAt(point, targets) == &object) return WorldToScreen(point);
    }
  }
  return std::nullopt;
}

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> buttons;
  for (const PointerTarget* target : WorldRoot().GetAllInTree<PointerTarget>()) {
    // Looking at the last entry is enough as long as one object's targets come in a row. An object
    // whose first target is out of reach is not in the list yet, so its next one is still tried.
    if (!target->IsButton() || (!buttons.empty() && buttons.back().object == &target->object())) continue;
    if (const auto point = PointThatReaches(*target)) buttons.push_back({&target->object(), *point});
  }
  return buttons;
}

std::vector<Label*> VisibleLabels() {
  std::vector<Label*> labels = WorldRoot().GetAllInTree<Label>();
  std::erase_if(labels, [](Label* label) { return !IsVisible(*label); });
  return labels;
}

}  // namespace tilva
