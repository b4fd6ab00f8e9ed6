#pragma once

#include "engine/core/component.h"

namespace tilva {

class Label;
class Sprite;

/// An item and its amount, which rise for a second from the row where they were claimed.
class UI_Display_GetItem final : public Component {
 public:
  static UI_Display_GetItem& Build(Object& object);

  void Set(int id, int count);

 private:
  void OnUpdate() override;

  Ref<Sprite> item;
  Ref<Label> countText;
  float endTime = 1;
};

}  // namespace tilva
