#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/component.h"

namespace tilva {

/// The phone side: store, advertising, analytics and sharing, called by method name. It answers through
/// `tlivamatchAPI::Receive`, always in a later frame.
class AndroidActivity : public Component {
 public:
  using Arguments = std::vector<std::variant<int, std::string>>;

  /// The platform publishes its activity here before the first scene. Without one the game is off Android.
  static inline Ref<AndroidActivity> current;

  virtual void Call(std::string_view method, const Arguments& arguments) = 0;
  /// Calls a method that returns a number or a flag.
  virtual int Ask(std::string_view method) = 0;
};

}  // namespace tilva
