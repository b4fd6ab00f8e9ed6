#pragma once

#include "engine/core/component.h"
#include "legacy_board/core/obj.h"

namespace tilva {
class Line;
}

namespace tilva::legacy {

/// One line of a colour special, whose tip closes on its target.
class FX_C_Skill_Line final : public Component {
 public:
  FX_C_Skill_Line();

  void Init(Ref<Obj> target, SkillType skillType);
  /// The tip has reached the target.
  void ChangeToSkill(bool cline);

  Ref<Object> otherQImg;
  Ref<Line> line;
  Ref<Obj> targetGame;
  SkillType skillType = SkillType::None;
  bool chang = false;
  bool startMove = false;

 private:
  void OnUpdate() override;
  Sequence enumerator();
};

}  // namespace tilva::legacy
