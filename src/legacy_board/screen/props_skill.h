#pragma once

#include "engine/core/component.h"
#include "foundation/panels/panel.h"
#include "foundation/rewards/reward_types.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Animator;
class ButtonAnimation;
class Label;
class Sprite;
}  // namespace tilva

namespace tilva::legacy {

/// One booster of the older board's screen: its stock, its lock before the level that brings it, and the
/// free use in that level.
class PropsSkill final : public Component, public LevelPart<PropsSkill> {
 public:
  static constexpr int kHighlightOrder = 1100;

  explicit PropsSkill(PropsSkillType type);

  void RefreshCount();
  void PlayAnim(std::string_view clip);
  void ClosePropsClick();
  /// A tap on the button, which the win and a busy board ignore.
  void OnPointerClick();
  void ClickPropsSkill();
  void SetHightLayer();
  void ClearHightLayer();

  PropsSkillType propsSkillType;
  Ref<Sprite> image;
  Ref<Label> countText, lvText;
  Ref<Object> addObj, lockObj, fx_Obj, redObj, unObj;
  bool isUn = false;
  Ref<Animator> anim;

 private:
  void OnStart() override { RefreshCount(); }
  int Stock() const;
};

/// The banner that names the booster waiting for its piece.
class PropsSkillBG final : public Component {
 public:
  PropsSkillBG();

  void Show(PropsSkillType type);
  void Hide();
  bool PD(PropsSkillType type) const { return type == currentPropsSkillType; }
  PropsSkillType GetCurrentPropsSkillType() const { return currentPropsSkillType; }

  Ref<Sprite> image;
  Ref<Label> titletext, text;
  PropsSkillType currentPropsSkillType = PropsSkillType::PropsSkill_0;
};

}  // namespace tilva::legacy
