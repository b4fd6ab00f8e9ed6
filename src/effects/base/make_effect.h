#pragma once

#include <string_view>

#include "board/developer.h"
#include "engine/core/object.h"

namespace tilva {

/// A new `T` on an object of its own on the board's effect layer. Its constructor builds what is seen.
template <class T, class... Args>
T& MakeEffect(std::string_view name, Vec2 position, Args&&... args) {
  Object& object = TheBoard().effectTranform->AddChild(name).SetWorldPosition(position);
  return object.Add<T>(std::forward<Args>(args)...);
}

}  // namespace tilva
