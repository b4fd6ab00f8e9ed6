#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace tilva {

/// News for any number of handlers, called in the order they were connected. It is raised on a copy of
/// the list, so handlers may connect, disconnect and clear mid-call. A connection dies with its owner.
template <class... Args>
class Signal {
 public:
  using Handler = Callback<void(Args...)>;

  void Connect(Handler handler) {
    std::shared_ptr<Handlers> handlers = LivingHandlers();
    handlers->push_back(std::move(handler));
    handlers_ = std::move(handlers);
  }

  template <class Owner, class Function>
  void Connect(Owner* owner, Function function) {
    Connect(Handler(owner, std::move(function)));
  }

  /// Removes every handler of `owner`.
  void Disconnect(const Entity* owner) {
    std::shared_ptr<Handlers> handlers = LivingHandlers();
    std::erase_if(*handlers, [owner](const Handler& handler) { return handler.owner() == owner; });
    handlers_ = std::move(handlers);
  }

  void Clear() { handlers_.reset(); }

  void operator()(Args... args) const {
    if (handlers_ == nullptr) return;
    const std::shared_ptr<const Handlers> running = handlers_;
    for (const Handler& handler : *running) handler(args...);
  }

 private:
  using Handlers = std::vector<Handler>;

  std::shared_ptr<Handlers> LivingHandlers() const {
    auto living = handlers_ ? std::make_shared<Handlers>(*handlers_) : std::make_shared<Handlers>();
    std::erase_if(*living, [](const Handler& handler) { return !handler; });
    return living;
  }

  std::shared_ptr<const Handlers> handlers_;
};

}  // namespace tilva
