#pragma once

#include <memory>

#include "engine/core/game_static.h"

namespace tilva {

/// Gives `T`, which derives from it, one instance that is made on first use.
template <typename T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  /// When `Init` throws nothing is kept, so the next use tries again.
  static T& Instance() {
    if (!_Instance) {
      auto made = std::make_unique<T>();
      made->Init();
      _Instance = std::move(made);
    }
    return *_Instance;
  }

  virtual void Init() {}

 private:
  static inline std::unique_ptr<T>& _Instance = GameStatic<std::unique_ptr<T>>();
};

}  // namespace tilva
