/*
 * Dresses each goal's own object with a picture, a count and a tick, and lays the objects out in a
 * row. ShowGoalsOn subscribes to the collection's rebuilt signal, and each GoalIcon it adds then
 * follows its goal's changed and bumped signals.
 */
#include "level/screen/goal_icons.h"

#include "board/goals/collection_node.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "foundation/kit/kit.h"

namespace tilva {
namespace {

constexpr ParticleStyle kArrival{.picture = "ui/sparkle",
                                 .burst = 7,
                                 .life = {.3f, .5f},
                                 .size = {26, 48},
                                 .growth = .3f,
                                 .speed = {180, 320},
                                 .drag = 3,
                                 .spin = {-200, 200}};

/// Draws the goal that is on its object.
class GoalIcon final : public Component {
 public:
  GoalIcon(CollectedTarget& goal, float side) : goal_(goal) {
    const kit::Box box(object());
    box.Icon(goal.picture(), side).Named("image");
    targetCountText = box.Label("", 52, side).At(0, -76);
    hook = box.Icon("ui/tick", 68).At(0, -72).Named("tick");
    particle = object().AddChild("sparkles").Add<Particles>(kArrival);
    animator = object().Add<Animator>("level/top_bar");
    goal.changed.Connect(this, &GoalIcon::Refresh);
    goal.bumped.Connect(this, &GoalIcon::Bump);
    // The signals report later changes, so the first state is drawn by hand, once the label and
    // tick exist.
    Refresh();
  }

 private:
  // The count and the tick share nearly the same spot, so exactly one of them shows, as the goal's
  // hook decides.
  void Refresh() {
    targetCountText->SetNumber(goal_->targetCount);
    targetCountText->SetEnabled(!goal_->hook);
    hook->SetActive(goal_->hook);
  }

  void Bump() {
    animator->Play("bump_icon");
    particle->Play();
  }

  Ref<CollectedTarget> goal_;
  Ref<Label> targetCountText;
  Ref<Object> hook;
  Ref<Particles> particle;
  Ref<Animator> animator;
};

}  // namespace

// Must be called before the goals are rebuilt, since the icons are made in answer to that signal.
void ShowGoalsOn(Object& panel, CollectionNode& goals) {
  goals.iconParent = panel;
  goals.rebuilt.Connect(&goals, [&goals] {
    const int count = static_cast<int>(goals.cts.size());
    // Icons close up when the row is crowded: on a panel 600 wide, 3 goals stand 180 apart at size
    // 118, and 6 stand 100 apart at size 92. The lower bound of 1 avoids dividing by zero when
    // there are no goals.
    const float pitch = std::min(180.f, goals.iconParent->Size().x / static_cast<float>(std::max(count, 1)));
    for (int index = 0; index < count; ++index) {
      Object& icon = goals.cts[index]->object().At(kit::Spread(index, count, pitch), 26);
      icon.Add<GoalIcon>(*goals.cts[index], std::min(118.f, pitch - 8));
    }
  });
}

}  // namespace tilva
