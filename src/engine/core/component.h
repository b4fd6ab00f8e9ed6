#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/time/sequence.h"

namespace tilva {

class Object;

/// One behaviour of an object, made with `Object::Add`. Override the hooks that you need; those left alone
/// cost nothing. Among components, each hook runs in the order of creation.
class Component : public Entity {
 public:
  virtual ~Component() = default;

  /// There from the first line of the constructor.
  Object& object() const { return object_; }

  /// A disabled component gets no start and no updates, but takes calls and keeps its sequences.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// Created, enabled, on an object that is active in the scene, and not being destroyed.
  bool IsRunning() const { return running_; }

  /// What the scene drawer makes of it. It is kept here because a cast for every component of a busy scene
  /// is felt in each frame.
  enum class DrawRole : std::uint8_t { kNone, kDrawable, kMask };
  DrawRole draw_role() const { return draw_role_; }

  /// Stops its updates and sequences now, and removes it from its object at the end of the frame.
  void DestroyComponent(float delay = 0);
  /// The same, but it reads as absent at once.
  void DestroyComponentNow();

  /// Runs `sequence` to its first wait. It ends for good when this component is destroyed or its object
  /// deactivated; on an inactive object it never begins.
  Ref<RunningSequence> StartSequence(Sequence sequence);
  /// A sequence that waits `seconds` and calls `action`.
  Ref<RunningSequence> After(float seconds, Callback<> action);
  void StopSequences() { ++sequence_epoch_; }

 protected:
  Component();
  explicit Component(DrawRole role) : Component() { draw_role_ = role; }

  /// Asks for `OnAnimate` each frame, or no longer.
  void SetAnimating(bool animating);
  /// Asks for `OnUpdate` each frame, as it does unless told otherwise, or no longer. Updates that are asked
  /// for again begin with the next frame's.
  void SetUpdating(bool updating);
  /// Skips its updates while `counter` reads what it reads now and nothing moves its object, or an object
  /// above it: for a component whose update has nothing to do until then. Anything else that would give it
  /// work calls `Wake`; so does enabling it again.
  void NapUntilChanged(const std::uint64_t& counter);
  void Wake() { nap_counter_ = nullptr; }

 private:
  friend class Lifecycle;
  friend class Object;
  friend class RunningSequence;

  enum Pass : std::uint8_t { kUpdate, kAnimate, kLateUpdate, kPassCount };

  /// Inside the call that adds it; in a template or under an inactive object, once that is whole and active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnUpdate() { wants_[kUpdate] = false; }
  virtual void OnAnimate() {}
  virtual void OnLateUpdate() { wants_[kLateUpdate] = false; }
  /// Only if it was created; also when its scene unloads, and other things may then be gone already.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}

  bool CanRunSequences() const;

  Object& object_;
  std::uint64_t serial_;
  std::uint32_t sequence_epoch_ = 0;
  bool attached_ = false;
  bool created_ = false;
  bool started_ = false;
  bool enabled_ = true;
  bool running_ = false;
  DrawRole draw_role_ = DrawRole::kNone;
  bool doomed_ = false;
  bool finishing_ = false;
  bool wants_[kPassCount] = {true, false, true};
  bool listed_[kPassCount] = {};
  /// While it naps: the counter that it waits on, what it read, and its object's count of moves then.
  const std::uint64_t* nap_counter_ = nullptr;
  std::uint64_t nap_count_ = 0;
  std::uint64_t nap_moves_ = 0;
};

}  // namespace tilva
