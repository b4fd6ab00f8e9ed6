#pragma once

#include <functional>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/obj.h"

namespace tilva::legacy {

/// The templates of the board's effects, as a scene wires them: each builds one effect's look on its copy.
struct FxTemplates {
  Template cc_play2_Prefab;
  Template cc_compose_Skill_Prefab;
  Template cc_end_Skill_Prefab;
  Template cc_swop_Skill_Prefab;
  Template hv_Skill_Prefab;
  Template THV_Skill_Prefab;
  Template t_Skill_Prefab;
  Template createskill_Prefab;
  Template XDown_Prefab;
  Template tt_Skill_Prefab;
  Template fxSkill_X_Prefab;
  Template fx_chuangsongUp;
  Template fx_chuangsongDown;
  Template fx_Swop;
  Template TTMAxAni;
  Template hv_PropsSkill_Prefab;
  Template h_PropsSkill_Prefab;
  Template rangeChangeSkillFx_Prefab;
  Template potting_Prefab;
  Template fx_jelly_Prefab;
  Template winMoveHite_Prefab;
  Template props_1;
  Template props_3;
  /// The removal particle of a plain piece, with one burst for each colour.
  Template fxobj1;
  /// The colour special's blast on its copy: the special, its targets, the kind of the special that it was
  /// swapped with and that special. The specials give it (`ColourBombBlast`), as the scene is built.
  std::function<void(Object&, Ref<Obj>, std::vector<Ref<Obj>>, SkillType, Ref<Obj>)> c_Skill;
};

/// The looks of the legacy scene.
FxTemplates DefaultFxTemplates();

}  // namespace tilva::legacy
