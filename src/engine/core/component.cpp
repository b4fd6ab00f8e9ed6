/*
 * Passes a component's changes of state to the shared lifecycle, and starts sequences only while
 * its object can run them.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/object.h"

namespace tilva {
namespace {

// Takes the callback by value, because the coroutine goes on after its caller has returned.
Sequence CallLater(float seconds, Callback<> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::Component() : object_(lifecycle().TakeReceiver()), serial_(lifecycle().NextSerial()) {}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  lifecycle().Refresh(*this);
}

void Component::DestroyComponent(float delay) { lifecycle().Destroy(*this, delay); }

void Component::DestroyComponentNow() { lifecycle().DestroyNow(*this); }

Ref<RunningSequence> Component::StartSequence(Sequence sequence) {
  // Gives null when the sequence cannot run, so callers, also those of After, must expect it.
  return CanRunSequences() ? RunningSequence::Start(*this, std::move(sequence)) : nullptr;
}

Ref<RunningSequence> Component::After(float seconds, Callback<> action) {
  return StartSequence(CallLater(seconds, std::move(action)));
}

void Component::SetAnimating(bool animating) {
  wants_[kAnimate] = animating;
  lifecycle().Enlist(*this, kAnimate);
}

void Component::SetUpdating(bool updating) {
  wants_[kUpdate] = updating;
  lifecycle().Enlist(*this, kUpdate);
}

void Component::NapUntilChanged(const std::uint64_t& counter) {
  // Keeps the counter's address, not only its value, so the counter must outlive the nap.
  nap_counter_ = &counter;
  nap_count_ = counter;
  // Read once, so that the next move of it or of an object above it counts.
  object_.WorldTransform();
  nap_moves_ = object_.MoveCount();
}

bool Component::CanRunSequences() const {
  // The object must be active in the scene, but a disabled component may still start sequences.
  return !doomed_ && object_.IsActiveInScene() && !object_.IsBeingDestroyed();
}

}  // namespace tilva
