#pragma once

#include <concepts>
#include <cstdint>

namespace tilva {

/// Anything that a `Ref` can point to: objects, components, tweens and running sequences.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  /// Whether its `Ref`s read as absent. Its memory stays until the end of the frame.
  bool IsGone() const { return generation_ == nullptr; }

 protected:
  Entity();
  ~Entity() { Expire(); }

  void Expire();

 private:
  template <class>
  friend class Ref;

  /// A counter that outlives the entity, and moves on when the entity goes.
  std::uint32_t* generation_;
};

[[noreturn]] void FailOnAbsentRef();

/// A stored reference. It reads as null once its target is destroyed, and `->` and `*` then throw.
/// Plain pointers and references are for the call at hand only. `T` may be incomplete.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) {
    const Entity* entity = target;
    if (entity == nullptr || entity->IsGone()) return;
    target_ = target;
    generation_ = entity->generation_;
    seen_ = *generation_;
  }
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(Derived& target) : Ref(static_cast<T*>(&target)) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return target_ != nullptr && *generation_ == seen_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = get();
    if (target == nullptr) FailOnAbsentRef();
    return *target;
  }

 private:
  T* target_ = nullptr;
  const std::uint32_t* generation_ = nullptr;
  std::uint32_t seen_ = 0;
};

template <std::derived_from<Entity> T>
Ref(T&) -> Ref<T>;

}  // namespace tilva
