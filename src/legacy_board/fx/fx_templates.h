#pragma once

namespace tilva {
class Object;
}

namespace tilva::legacy {

/// Builds the look of one effect on the copy that it is given.
using FxTemplate = void (*)(Object& copy);

/// The templates of the board's effects, as a scene wires them.
struct FxTemplates {
  FxTemplate cc_play2_Prefab;
  FxTemplate cc_compose_Skill_Prefab;
  FxTemplate cc_end_Skill_Prefab;
  FxTemplate cc_swop_Skill_Prefab;
  FxTemplate hv_Skill_Prefab;
  FxTemplate THV_Skill_Prefab;
  FxTemplate t_Skill_Prefab;
  FxTemplate createskill_Prefab;
  FxTemplate XDown_Prefab;
  FxTemplate tt_Skill_Prefab;
  FxTemplate fxSkill_X_Prefab;
  FxTemplate fx_chuangsongUp;
  FxTemplate fx_chuangsongDown;
  FxTemplate fx_Swop;
  FxTemplate TTMAxAni;
  FxTemplate hv_PropsSkill_Prefab;
  FxTemplate h_PropsSkill_Prefab;
  FxTemplate rangeChangeSkillFx_Prefab;
  FxTemplate potting_Prefab;
  FxTemplate fx_jelly_Prefab;
  FxTemplate winMoveHite_Prefab;
  FxTemplate props_1;
  FxTemplate props_3;
  /// The removal particle of a plain piece, with one burst for each colour.
  FxTemplate fxobj1;
};

/// The looks of the legacy scene.
FxTemplates DefaultFxTemplates();

}  // namespace tilva::legacy
