#pragma once

#include <vector>

#include "engine/core/component.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// The colour special's blast: a line shoots to each target in turn, the targets turn or shake as the lines
/// reach them, and then they and the colour special go.
class FX_C_Skill final : public Component, public LevelPart<FX_C_Skill> {
 public:
  static constexpr float kLinePace = 0.1f;

  FX_C_Skill();

  /// Starts the blast of `obj` on `objs`. `skillType` is the kind of the special that it was swapped with, if
  /// any, and `targetObj` that special.
  void Fx_C_Skill(Ref<Obj> obj, std::vector<Ref<Obj>> objs, SkillType skillType, Ref<Obj> targetObj);
  void SetDownAffect(const std::vector<Ref<Obj>>& desObjs, const std::vector<Vec2i>& vector2s);

  Ref<Object> mainQImg;
  Ref<Obj> obj;
  std::vector<Ref<Obj>> objs;

 private:
  Sequence enumerator(SkillType skillType);
  Sequence End(SkillType skillType);
  /// The bomb itself goes last.
  void RemoveBomb();
};

/// Gives `blast` the colour special's blast of `obj` on `objs` (the effects' template `c_Skill`).
void ColourBombBlast(Object& blast, Ref<Obj> obj, std::vector<Ref<Obj>> objs, SkillType skillType,
                     Ref<Obj> targetObj);

}  // namespace tilva::legacy
