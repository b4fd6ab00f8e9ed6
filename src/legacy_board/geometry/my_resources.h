#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/draw/picture.h"
#include "foundation/rewards/reward_types.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {

/// The pictures and templates that the older board draws with, by the indexes of its tables.
class MyResources final : public Component, public LevelPart<MyResources> {
 public:
  /// The removal animation of a card object that leaves the board, past the types of the pieces.
  static constexpr int kCardBurst = 52;

  /// Filled with the game's drawings.
  MyResources();

  Picture GetFloorImg(int index) const;
  Picture GetDownImg(int index) const;
  Picture GetCollectImg(int index) const;
  /// A border piece of a corner direction; the piece turns it to its corner.
  Picture GetInteriorImg(int index) const;
  Picture GetLineImg(int index) const;
  Picture GetOutSidelImg(int index) const;
  Picture GetObjImg(int index) const;
  /// Clamped to the last entry.
  Picture GetObjImg_Light(int index) const;
  Picture GetTopImg(int index) const;
  Picture GetTargetSprite(int index) const;
  Picture GetRewardSprite(int index) const;
  Picture GetSkillImg_H(int index = 0) const;
  Picture GetSkillImg_V(int index = 0) const;
  Picture GetSkillImg_X(int index = 0) const;
  Picture GetSkillImg_L(int index = 0) const;
  Picture GetSkillImg_T(int index = 0) const;
  Picture GetSkillImg_L_For(int index = 0) const;
  Picture GetSkillImg_C() const;
  Picture GetFx_HH_Img(int index = 0) const;
  Picture GetRewardPropsSkillSprite(PropsSkillType type) const;
  Picture GetRewardPropsSkillSprite(PlayPropsSkillType type) const;
  const Template& GetObj_Anim(int index) const;
  const Template& GetTop_Anim(int index) const;
  const Template& GetDown_Anim(int index) const;
  /// "hong" for anything but 0 to 5.
  const std::string& GetHvColorStr(int type) const;

  std::vector<std::string> floorSprites, downSprites, collectSprites, interiorEdge, lineEdge, outSidelEdge,
      objSprites, objlightSprites, R4SPrites, Number09, targetSprites, targetSpritesBg, topSprites,
      skillSprites_H, skillSprites_V, skillSprites_X, skillSprites_L, skillSprites_T, skillSprites_L_For,
      skillSprites_FxHHImg, rewardProps;
  std::string skillSprites_C;
  std::vector<std::string> hvColorStr;

  // Templates of the special board objects, effects and removal animations; empty until they are drawn.
  Template topChuangLianPrefab, obj_Strawberry, obj_Panzi, obj_BLQ, obj_TM, obj_DJ, obj_XDJ, obj_CX, obj_TGH,
      obj_NT, obj_NT2, obj_BZ, obj_BZ2, obj_D, obj_WJJ, obj_YS, obj_BP, obj_NW, Obj_E, Obj_feid, Obj_GT,
      Obj_NG, Obj_YC, Obj_Hdj, obj_MQ, objMAOZI, C_ChangeAnimObj, stepFx, TskillAni0, VskillAni0, HskillAni0,
      Flyfeijiobj1, h_Wave;
  std::vector<Template> obj_Anims, top_Anims, down_Anims;
  /// The animation set of a piece's shakes.
  std::string objAnimObj;

 private:
  void OnCreate() override { ownLevel().myResources = this; }
};

}  // namespace tilva::legacy
