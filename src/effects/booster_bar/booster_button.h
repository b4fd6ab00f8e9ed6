#pragma once

#include "engine/core/component.h"

namespace tilva {

class ButtonAnimation;
class Label;
class Picture;

/// One button of the booster bar: its icon, and its stock, a buy mark, a free mark or a lock.
class InGame_UI_SkillButton final : public Component {
 public:
  InGame_UI_SkillButton(std::string_view name, const Picture& picture, Callback<> action);

  void UpdateCount(int stock);
  void Lock(bool locked);
  void AddFree(int value) { free += value; }
  void UseFree() { --free; }
  /// Whether it reacts to presses.
  void SetInteractable(bool interactable);
  /// The glow of target mode.
  void SetGlowing(bool glowing);

  bool islock = false;
  /// Uses that cost no stock.
  int free = 0;

 private:
  Ref<ButtonAnimation> button;
  Ref<Object> effectEdge;
  Ref<Object> icon;
  Ref<Object> count;
  Ref<Label> countText;
  Ref<Object> add;
  Ref<Object> frees;
  Ref<Object> locks;
};

}  // namespace tilva
