/*
 * Drives the hooks of components from the state of the objects that hold them. A change to the
 * tree goes through Refresh, which passes state down, gathers the components it touches and calls
 * creation, enabling or disabling in order of creation. Components that run are listed for
 * starting and for the passes of a frame. Destruction has three stages: doomed, then finished and
 * expired, then freed. The lists hold plain pointers, so memory is released in FreeDestroyed,
 * which has to run outside the hooks and passes.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

Lifecycle* current = nullptr;

}  // namespace

Lifecycle& lifecycle() {
  if (current == nullptr) Fail("no game is running");
  return *current;
}

Lifecycle::Lifecycle() : root_(new Object("", nullptr)) {
  if (current != nullptr) Fail("a game is running already");
  current = this;
}

Lifecycle::~Lifecycle() {
  // The pointer to the running game is cleared last, so that destructors run by the first two
  // steps can still call lifecycle().
  FreeDestroyed();
  root_.reset();
  current = nullptr;
}

// Takes the newest receiver. If constructing a component for X first makes one for Y, the stack is
// X, Y: the inner one takes Y and leaves X to the outer one.
Object& Lifecycle::TakeReceiver() {
  if (receivers_.empty()) Fail("a component is made with Object::Add");
  Object& receiver = *receivers_.back();
  receivers_.pop_back();
  return receiver;
}

template <class Hook>
void Lifecycle::Call(Component& component, std::string_view hook_name, Hook hook) {
  // A std::exception from a hook is reported with the object's path and goes no further, so the
  // loops that call hooks carry on with the next component.
  try {
    hook(component);
  } catch (const std::exception& error) {
    ReportError(fmt::format("{} of {}", hook_name, component.object().Path()), error.what());
  }
}

bool Lifecycle::CreatedEarlier(const Component* first, const Component* second) {
  return first->serial_ < second->serial_;
}

bool Lifecycle::IsDue(const Component& component, Component::Pass pass) {
  // Animation does not wait for the start hook; the other passes do.
  return component.running_ && component.wants_[pass] && (component.started_ || pass == Component::kAnimate);
}

bool Lifecycle::StillNapping(const Component& component) {
  // A nap lasts while the watched counter shows the number noted and the object has not been
  // moved.
  return *component.nap_counter_ == component.nap_count_ &&
         component.object_.MoveCount() == component.nap_moves_;
}

void Lifecycle::Refresh(Object& object) {
  // The hooks may change the tree and come back here; each visit uses the end of the one list.
  const std::size_t first = refreshing_.size();
  Inherit(object);
  const std::size_t end = refreshing_.size();
  std::sort(refreshing_.begin() + first, refreshing_.end(), CreatedEarlier);
  // Indexed because a nested visit may grow the list and move its storage. If this visit holds
  // entries 0 to 4, a nested one begins at 5 and cuts the list back to 5.
  for (std::size_t index = first; index < end; ++index) Refresh(*refreshing_[index]);
  refreshing_.resize(first);
}

void Lifecycle::Inherit(Object& object) {
  const Object::State above = object.parent_ ? object.parent_->effective_ : Object::State{};
  const Object::State state{.active = object.own_.active && above.active,
                            .held = object.own_.held || above.held,
                            .doomed = object.own_.doomed || above.doomed};
  // What lies below depends on this state alone, so an unchanged state ends the descent.
  if (state == object.effective_) return;
  object.effective_ = state;
  for (const auto& component : object.components_) {
    // Sequences stop throughout the subtree before the first hook is called.
    if (!state.active || state.doomed) component->StopSequences();
    refreshing_.push_back(component.get());
  }
  for (Object* child : object.children_) Inherit(*child);
}

void Lifecycle::Refresh(Component& component) {
  if (!component.attached_ || component.IsGone()) return;
  const Object::State& state = component.object_.effective_;
  if (!component.created_) {
    if (!state.active || state.held) return;
    // Set before the hook, so that a refresh from inside it cannot create the component twice. The
    // same goes for running_ below.
    component.created_ = true;
    Call(component, "creation", [](Component& it) { it.OnCreate(); });
  }

  // The state is a reference, so this sees what OnCreate may have changed.
  const bool running = component.enabled_ && !component.doomed_ && state.active && !state.doomed;
  if (running == component.running_) return;
  component.running_ = running;
  component.Wake();
  if (!running) {
    Call(component, "disabling", [](Component& it) { it.OnDisable(); });
    return;
  }
  // A component switched off and on before its start is listed twice; RunStarts skips the second
  // entry.
  if (!component.started_) waiting_to_start_.push_back(&component);
  // Before its start a component gets into the animation list only. RunStarts enlists it for the
  // other two.
  for (const auto pass : {Component::kUpdate, Component::kAnimate, Component::kLateUpdate}) {
    Enlist(component, pass);
  }
  Call(component, "enabling", [](Component& it) { it.OnEnable(); });
}

void Lifecycle::Enlist(Component& component, Component::Pass pass) {
  if (component.listed_[pass] || !IsDue(component, pass)) return;
  component.listed_[pass] = true;
  passes_[pass].joining.push_back(&component);
}

void Lifecycle::RunStarts() {
  // Start hooks may enable more components. Those collect in the other list and start in the next
  // round of this same call.
  while (!waiting_to_start_.empty()) {
    std::swap(starting_, waiting_to_start_);
    std::ranges::sort(starting_, CreatedEarlier);
    for (Component* component : starting_) {
      // One that was disabled meanwhile is dropped here and listed again when it is next enabled.
      if (!component->running_ || component->started_) continue;
      component->started_ = true;
      Enlist(*component, Component::kUpdate);
      Enlist(*component, Component::kLateUpdate);
      Call(*component, "start", [](Component& it) { it.OnStart(); });
    }
    starting_.clear();
  }
}

template <class Hook>
void Lifecycle::RunPass(Component::Pass pass, std::string_view hook_name, Hook hook) {
  auto& [members, joining] = passes_[pass];
  // Hooks enlist into the joining list, so the members do not change while they are walked, and a
  // newcomer first runs in the next pass.
  for (Component* component : joining) {
    members.insert(std::ranges::upper_bound(members, component, CreatedEarlier), component);
  }
  joining.clear();

  // Those with nothing to do drop out on the way, and so cost nothing from then on.
  auto kept = members.begin();
  // Closes gaps while walking: if B of A, B, C is not due, C moves to the second place and the
  // tail is erased.
  for (Component* component : members) {
    if (!IsDue(*component, pass)) {
      component->listed_[pass] = false;
      continue;
    }
    *kept++ = component;
    // A napping component keeps its place but misses its update; its other passes go on.
    if (pass == Component::kUpdate && component->nap_counter_ != nullptr) {
      if (StillNapping(*component)) continue;
      component->Wake();
    }
    Call(*component, hook_name, hook);
  }
  members.erase(kept, members.end());
}

void Lifecycle::RunUpdates() {
  RunPass(Component::kUpdate, "update", [](Component& it) { it.OnUpdate(); });
}

void Lifecycle::RunAnimations() {
  RunPass(Component::kAnimate, "animation", [](Component& it) { it.OnAnimate(); });
}

void Lifecycle::RunLateUpdates() {
  RunPass(Component::kLateUpdate, "late update", [](Component& it) { it.OnLateUpdate(); });
}

void Lifecycle::TellAppPaused(bool paused) {
  // A copy, since the hooks may change the tree. Components destroyed meanwhile keep their memory
  // until FreeDestroyed.
  std::vector<Component*> components = root_->ComponentsInTree();
  std::ranges::sort(components, CreatedEarlier);
  for (Component* component : components) {
    if (component->created_ && component->CanRunSequences()) {
      Call(*component, "pausing", [paused](Component& it) { it.OnAppPause(paused); });
    }
  }
}

void Lifecycle::Destroy(Object& object, float delay) {
  // A delayed call does not set the flag, so a later call with a shorter delay still takes effect.
  if (object.own_.doomed) return;
  doomed_objects_.push_back({object, GameTime() + delay});
  if (delay > 0) return;
  object.own_.doomed = true;
  Refresh(object);
}

void Lifecycle::Destroy(Component& component, float delay) {
  if (component.doomed_) return;
  doomed_components_.push_back({component, GameTime() + delay});
  if (delay > 0) return;
  component.doomed_ = true;
  component.StopSequences();
  Refresh(component);
}

void Lifecycle::Finish(Component& component) {
  // The flag makes destruction happen once, and a component that was never created gets no
  // destruction hook.
  if (std::exchange(component.finishing_, true) || !component.created_) return;
  Call(component, "destruction", [](Component& it) { it.OnDestroy(); });
}

void Lifecycle::DestroyNow(Component& component) {
  if (component.finishing_ || component.IsGone()) return;
  Destroy(component, 0);
  Finish(component);
  component.Expire();

  auto& siblings = component.object_.components_;
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // The disabling hook may itself have called DestroyNow, and that inner call has then moved the
  // component out already.
  if (owned == siblings.end()) return;
  if (component.draw_role() != Component::DrawRole::kNone) --component.object_.drawing_components_;
  dead_components_.push_back(std::move(*owned));
  siblings.erase(owned);
}

// Runs the destruction hooks of the whole subtree before any of it expires, so they can still
// reach one another. The object needs a parent, so this is not for the root.
void Lifecycle::DestroyNow(Object& object) {
  if (object.IsGone() || std::exchange(object.finishing_, true)) return;
  Destroy(object, 0);
  std::vector<Component*> components = object.ComponentsInTree();
  std::ranges::sort(components, CreatedEarlier);
  for (Component* component : components) {
    // A hook may have moved it to safety.
    if (component->object_.IsBeingDestroyed()) Finish(*component);
  }
  Expire(object);
  std::erase(object.parent_->children_, &object);
  // Ownership passes from the parent's list to this one; the children stay with the object and are
  // freed with it.
  dead_objects_.emplace_back(&object);
}

void Lifecycle::Expire(Object& object) {
  object.Expire();
  for (const auto& component : object.components_) component->Expire();
  for (Object* child : object.children_) Expire(*child);
}

template <class T>
void Lifecycle::DestroyDue(std::vector<Doomed<T>>& doomed) {
  // By index, and read afresh after each destruction: the hooks may doom more. Most are not due yet and stay
  // where they are.
  const double now = GameTime();
  std::size_t kept = 0;
  for (std::size_t index = 0; index < doomed.size(); ++index) {
    T* target = doomed[index].target.get();
    if (target == nullptr) continue;
    if (HasCome(doomed[index].due, now)) {
      DestroyNow(*target);
    } else {
      // Entries still to come move forward over finished ones: with A due, B and C not, B goes to
      // place 0, C to 1, and the size becomes 2.
      if (kept != index) doomed[kept] = doomed[index];
      ++kept;
    }
  }
  doomed.resize(kept);
}

void Lifecycle::FinishDestruction() {
  // Objects go first, which expires their components, so the second call finds those absent and
  // drops them.
  DestroyDue(doomed_objects_);
  DestroyDue(doomed_components_);
}

void Lifecycle::FreeDestroyed() {
  if (dead_objects_.empty() && dead_components_.empty()) return;
  // The lists must forget the expired components before their memory goes. The starting and
  // refreshing lists need no such care, being empty between steps.
  const auto gone = [](const Component* component) { return component->IsGone(); };
  std::erase_if(waiting_to_start_, gone);
  for (PassList& pass : passes_) {
    std::erase_if(pass.members, gone);
    std::erase_if(pass.joining, gone);
  }
  // Components go before objects, so that the object a component refers to still exists during its
  // destructor.
  dead_components_.clear();
  dead_objects_.clear();
}

}  // namespace tilva
