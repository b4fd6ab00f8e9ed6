#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace tilva {

template <class Signature = void()>
class Callback;

/// A stored call that dies with its owner, so that it may safely capture the owner's `this`:
///
///     Callback<> close{this, &ShopPanel::Close};
///     Callback<void(int)> show{this, [this](int coins) { label_->SetText(...); }};
///
/// One with no owner captures only values and `Ref`s. It may be replaced or cleared while it runs.
/// Calling one that is empty, or whose owner is gone, does nothing and gives the default result.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;

  template <class Function>
  requires(!std::same_as<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
      Callback(Function function)
      : function_(std::make_shared<Stored>(std::move(function))) {}

  /// `function` is a lambda, or a member function of `owner`.
  template <std::derived_from<Entity> Owner, class Function>
  Callback(Owner* owner, Function function) : Callback(Bind(owner, std::move(function))) {
    owner_ = static_cast<const Entity*>(owner);
    owned_ = true;
  }

  explicit operator bool() const { return function_ != nullptr && (!owned_ || owner_ != nullptr); }
  const Entity* owner() const { return owner_; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const std::shared_ptr<Stored> running = function_;
    return (*running)(std::forward<Args>(args)...);
  }

 private:
  using Stored = std::function<Result(Args...)>;

  template <class Owner, class Function>
  static auto Bind([[maybe_unused]] Owner* owner, Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return [owner, function](Args... args) { return (owner->*function)(std::forward<Args>(args)...); };
    } else {
      return function;
    }
  }

  std::shared_ptr<Stored> function_;
  Ref<const Entity> owner_;
  bool owned_ = false;
};

}  // namespace tilva
