/*
 * Plays keyframed clips on an object and those under it by writing their properties as time
 * passes. `Play` picks the clip, `Bind` finds its targets and reads their values before any is
 * written, `Pose` writes the values for the playhead's time, and `Stop` writes the read ones back.
 * `OnAnimate` moves time on, poses, raises events and then goes on to the next state. Activating
 * an object can run hooks that come back here, so the loops over `bindings_` allow for its
 * changing under them.
 */
#include "engine/animation/animator.h"

#include "engine/core/errors.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

template <class T>
T& Needed(const Object& object) {
  T* component = object.Get<T>();
  if (component == nullptr) Fail("a clip paints {}, which shows nothing", object.Path());
  return *component;
}

KeyValue Read(const Object& object, Property property) {
  // Clips hold positions in art units: with a unit of 2, an anchored x of 50 is read as 25, and
  // `Write` multiplies it back to 50.
  const Vec2 position = object.AnchoredPosition() / object.art_unit();
  switch (property) {
    case Property::kPosition:
      return {{position.x, position.y}};
    case Property::kX:
      return {{position.x}};
    case Property::kY:
      return {{position.y}};
    case Property::kScale:
      return {{object.scale().x, object.scale().y}};
    case Property::kRotation:
      return {{object.rotation()}};
    case Property::kAlpha:
      return {{object.alpha()}};
    case Property::kActive:
      return {{object.IsActive() ? 1.f : 0.f}};
    case Property::kFill:
      return {{Needed<Sprite>(object).fill()}};
    case Property::kPicture:
      return {.picture = Needed<Sprite>(object).picture().name()};
    case Property::kColor:
      break;
  }
  const Color color = Needed<Drawable>(object).color();
  return {{color.r, color.g, color.b}};
}

void Write(Object& object, Property property, const KeyValue& value) {
  const float unit = object.art_unit();
  switch (property) {
    case Property::kPosition:
      object.SetAnchoredPosition(value.vector() * unit);
      break;
    case Property::kX:
      // The other axis is taken as it is now, so that an x track and a y track can move one object
      // together.
      object.At(value.number() * unit, object.AnchoredPosition().y);
      break;
    case Property::kY:
      object.At(object.AnchoredPosition().x, value.number() * unit);
      break;
    case Property::kScale:
      object.SetScale(value.vector());
      break;
    case Property::kRotation:
      object.SetRotation(value.number());
      break;
    case Property::kAlpha:
      object.SetAlpha(value.number());
      break;
    case Property::kActive:
      object.SetActive(value.number() != 0);
      break;
    case Property::kFill:
      Needed<Sprite>(object).SetFill(value.number());
      break;
    case Property::kPicture:
      Needed<Sprite>(object).SetPicture(value.picture);
      break;
    case Property::kColor: {
      Drawable& drawable = Needed<Drawable>(object);
      // A key holds no alpha, so the drawable keeps its own.
      drawable.SetColor(value.color().WithAlpha(drawable.color().a));
    }
  }
}

}  // namespace

Animator::Animator(std::string_view set) : set_(ClipSet::Named(set)) {}

void Animator::OnCreate() {
  // A state played before creation is not replaced by the first one.
  if (playhead_.clip() == nullptr) Play(set_.first_state);
}

void Animator::Play(std::string_view state, float start) {
  const Clip* clip = set_.Find(state);
  if (clip == nullptr) return;
  // Replaying the same clip keeps its bindings, so `before` still holds the values from before the
  // state began, not those of a half-played pose.
  if (clip != playhead_.clip()) Stop();
  playhead_ = Playhead(*clip, clip->loops, start);
  SetAnimating(true);
  if (IsRunning()) Pose();
}

void Animator::Stop() {
  // Cleared first, so that a `Pose` called from a hook below finds no clip and writes nothing.
  playhead_ = {};
  bound_ = false;
  // From the back, and one at a time: activating an object runs its hooks, which may come back here.
  while (!bindings_.empty()) {
    const Binding binding = bindings_.back();
    bindings_.pop_back();
    if (binding.target) Write(*binding.target, binding.track->property, binding.before);
  }
}

void Animator::SetSpeed(float speed) {
  // True for a change of direction or a zero: 1 to -1 gives -1 and wakes the playhead, which may
  // rest at an end, while 1 to 2 gives 2 and leaves it.
  if (speed * speed_ <= 0) {
    playhead_.Wake();
    SetAnimating(true);
  }
  speed_ = speed;
}

const ClipSet::Rule* Animator::RuleFor(std::string_view parameter, int value) const {
  for (const ClipSet::Rule& rule : set_.rules) {
    if (rule.parameter == parameter && rule.value == value) return &rule;
  }
  return nullptr;
}

void Animator::SetTrigger(std::string_view trigger) {
  if (const ClipSet::Rule* rule = RuleFor(trigger, 1)) Play(rule->state);
}

void Animator::SetInteger(std::string_view parameter, int value) {
  const ClipSet::Rule* rule = RuleFor(parameter, value);
  // Unlike a trigger, a value set again does not restart the state that it gave.
  if (rule != nullptr && rule->state != state()) Play(rule->state);
}

std::string_view Animator::state() const { return playhead_.clip() ? playhead_.clip()->name : ""; }

void Animator::OnEvent(std::string_view name, Callback<> action) {
  events_.Connect([wanted = std::string(name), action](std::string_view passed) {
    if (passed == wanted) action();
  });
}

// A track whose object is missing is left out, so that templates with fewer parts can share a set.
void Animator::Bind() {
  // A flag of its own, since `bindings_` stays empty when every target is missing, and the search
  // would be repeated at each pose.
  bound_ = true;
  for (const Track& track : playhead_.clip()->tracks) {
    Object* target = track.target == "." ? &object() : object().Find(track.target);
    if (target != nullptr) bindings_.push_back({&track, target, Read(*target, track.property)});
  }
}

void Animator::Pose() {
  if (playhead_.clip() == nullptr || (set_.cosmetic && !IsDrawing())) return;
  if (!bound_) Bind();
  for (std::size_t index = 0; index < bindings_.size(); ++index) {
    // A copy, reached by index: the write may run a hook that empties or refills `bindings_`.
    const auto [track, target, before] = bindings_[index];
    if (target) Write(*target, track->property, track->At(playhead_.time()));
  }
}

void Animator::OnAnimate() {
  const Clip* clip = playhead_.clip();
  const std::vector<Playhead::Passed> passed = playhead_.Advance(DeltaTime() * speed_);
  // Posed before the events are raised, so that their handlers see the objects as they are at the
  // new time.
  Pose();
  for (const Playhead::Passed& mark : passed) {
    Guarded(set_.name, [&] { mark.is_end() ? completed(clip->name) : events_(mark.event); });
  }
  if (!playhead_.IsResting()) return;
  SetAnimating(false);
  // A handler may have stopped the clip. Without a `next` the name is empty, `Play` finds nothing,
  // and the last pose stays.
  if (playhead_.clip() != nullptr) Play(playhead_.clip()->next);
}

}  // namespace tilva
