#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace tilva {

class Label;

/// A short notice that rises from the middle of the home, above any open panel.
class UI_TextSystem final : public Component {
 public:
  static inline Ref<UI_TextSystem> self;

  static UI_TextSystem& Build(Object& object);

  /// Shows the text of `key` for `seconds`.
  void Play(std::string_view key, float seconds = 1);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<Label> txt;
  float t = 1;
};

}  // namespace tilva
