#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace tilva {

/// Owns the objects of a game and calls their components' hooks. For the engine's own use.
class Lifecycle {
 public:
  Lifecycle();
  ~Lifecycle();

  /// Its children are the scene and the objects that are kept across scenes.
  Object& root() { return *root_; }

  /// Tells the component about to be constructed which object it belongs to.
  void SetReceiver(Object& object) { receivers_.push_back(&object); }
  Object& TakeReceiver();
  std::uint64_t NextSerial() { return ++last_serial_; }

  /// Runs the hooks that a change of state calls for.
  void Refresh(Object& object);
  void Refresh(Component& component);
  void Enlist(Component& component, Component::Pass pass);

  void Destroy(Object& object, float delay);
  void Destroy(Component& component, float delay);
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);

  // The steps of a frame.
  void RunStarts();
  void RunUpdates();
  void RunAnimations();
  void RunLateUpdates();
  void FinishDestruction();
  void FreeDestroyed();

  void TellAppPaused(bool paused);

 private:
  /// The components of one pass, in order of creation, and those that join it the next time round.
  struct PassList {
    std::vector<Component*> members;
    std::vector<Component*> joining;
  };

  template <class T>
  struct Doomed {
    Ref<T> target;
    double due;
  };

  template <class Hook>
  static void Call(Component& component, std::string_view hook_name, Hook hook);
  template <class Hook>
  void RunPass(Component::Pass pass, std::string_view hook_name, Hook hook);
  template <class T>
  void DestroyDue(std::vector<Doomed<T>>& doomed);
  static bool CreatedEarlier(const Component* first, const Component* second);
  static bool IsDue(const Component& component, Component::Pass pass);
  static bool StillNapping(const Component& component);

  void Inherit(Object& object);
  void Finish(Component& component);
  void Expire(Object& object);

  std::unique_ptr<Object> root_;
  /// Several, when the arguments of a base class make a component of their own.
  std::vector<Object*> receivers_;
  std::uint64_t last_serial_ = 0;
  std::vector<Component*> refreshing_;
  std::vector<Component*> waiting_to_start_;
  std::vector<Component*> starting_;
  PassList passes_[Component::kPassCount];
  std::vector<Doomed<Object>> doomed_objects_;
  std::vector<Doomed<Component>> doomed_components_;
  std::vector<std::unique_ptr<Object>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
};

/// That of the game which is running.
Lifecycle& lifecycle();

}  // namespace tilva
