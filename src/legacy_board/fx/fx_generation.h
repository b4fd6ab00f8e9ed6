#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/fx/fx_templates.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

class PropsSwop;

/// Makes the short-lived effects of the older board, each a copy of a template under one parent, which it
/// destroys after a fixed lifetime. While any of them lives the board counts as busy.
class FxGeneration final : public BoardEffects, public LevelPart<FxGeneration> {
 public:
  /// `parent` holds every effect; positions given here are local to it.
  explicit FxGeneration(Object& parent, FxTemplates templates = DefaultFxTemplates());

  FxTemplates templates;

  // Placed as the template stands.
  void Fx_MoveWinHit(Vec2 pos) { Plain(templates.winMoveHite_Prefab, pos, 2); }
  void RangeChangeSkillFx_Skill(Vec2 pos) override { Plain(templates.rangeChangeSkillFx_Prefab, pos, 2); }
  void Fx_CC_Skill1(Vec2 pos) { Plain(templates.cc_swop_Skill_Prefab, pos, 2); }
  void Fx_CC_Skill2(Vec2 pos) { Plain(templates.cc_compose_Skill_Prefab, pos, 2); }
  void Fx_CC_Play2(Vec2 pos) { Plain(templates.cc_play2_Prefab, pos, kCcPlay2Seconds); }
  void Fx_CC_Skill3(Vec2 pos) { Plain(templates.cc_end_Skill_Prefab, pos, 2); }
  void Fx_Jelly_Prefab(Vec2 pos) { Plain(templates.fx_jelly_Prefab, pos, 2); }
  void PottingFx(Vec2 pos) override { Plain(templates.potting_Prefab, pos, 5); }
  void Fx_Swop(Vec2 pos, float degrees) override;

  // Placed upright. The colours are taken and not used: every blast has one look.
  void Fx_H_Skill(Vec2 pos, int skillColor);
  void Fx_V_Skill(Vec2 pos, int skillColor);
  /// `dir` 1 shows the directed blast of a column, any other that of a row.
  void Fx_TH_Skill(Vec2 pos, int dir);
  void Fx_TT_Skill(Vec2 pos, int skillColor);
  void Fx_Up_X_Skill(Vec2 pos) { Upright(templates.fxSkill_X_Prefab, pos, 2); }
  void Fx_T_Skill(Vec2 pos, int skillColor);
  void Fx_Create_Skill(Vec2 pos) { Upright(templates.createskill_Prefab, pos, 1); }
  void Fx_XDown_Skill(Vec2 pos) { Upright(templates.XDown_Prefab, pos, 1); }

  /// The row booster shows both arms at `pos_h`; the column booster its second arm at `pos_v`.
  void Fx_PropsH_Skill(Vec2 pos_h, Vec2 pos_v);
  void Fx_PropsV_Skill(Vec2 pos_h, Vec2 pos_v);
  void Fx_PropsPointRemove_Skill(Vec2 pos) { Upright(templates.props_1, pos, kHammerSeconds); }

  /// The flash at a portal's entry, and 0.3 s later at its exit.
  void Fx_ChuangsongUp(Vec2 posDown, Vec2 posUp);
  void Fx_ObjRemove(Vec2 pos, int skillColor) override;
  /// The plane's icon wobbles, grows and flies to `pos2`.
  void Fx_X_Skill(Vec2 pos, Vec2 pos2, int skillColor);
  /// The swap booster's two hands, which follow the pieces until `PropsSwop::Play2`.
  PropsSwop* Fx_PropsSwop_Skill(Obj* obj1, Obj* obj2);
  /// The colour bomb's blast on `objs`; `skillType` and `targetObj` are the special it was swapped with, if
  /// any. The effect removes the bomb itself when it ends.
  void Fx_C_Skill(Ref<Obj> obj, std::vector<Ref<Obj>> objs, SkillType skillType, Ref<Obj> targetObj);
  /// Asks for a removal sweep.
  void FxEndRemoveObj();
  void JamFx(Vec2) override {}

  bool checkFxingisNull() const override;

  /// The double bomb's swell, which its combination ends itself.
  static constexpr float kTTMaxSeconds = 1.5f;

 private:
  static constexpr float kCcPlay2Seconds = 2.8f;
  static constexpr float kHammerSeconds = 0.9f;
  static constexpr float kPortalSeconds = 1;
  static constexpr float kParticleSeconds = 1;
  static constexpr float kPortalExitDelay = 0.3f;

  void OnCreate() override;

  Object& Plain(const Template& make, Vec2 pos, float lifetime);
  Object& Upright(const Template& make, Vec2 pos, float lifetime);
  Object& Copy(const Template& make, Vec2 pos);
  Sequence PortalExit(Vec2 posUp);
  Sequence GiveBack(Ref<Object> particle);
  Sequence PlaneIconSway(Ref<Object> icon);
  /// Unfolds the plane icon, flies it to `to` and ends it there.
  Sequence PlaneIconFlight(Ref<Object> icon, Vec2 to);
};

}  // namespace tilva::legacy
