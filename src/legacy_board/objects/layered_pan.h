#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "NNT" and "NNT2": a one-cell pan of four layers. Emptied, it breaks, credits "NNT" and takes the pans of
/// its key beside it along in a chain.
class Obj_NT final : public Component, public LevelPart<Obj_NT> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  /// Standing: layers remain. At 0 it starts its break.
  bool PD_Count();
  void RemoveOK();
  void RemoveAni();
  void SetHightLayer(int i);

  int max = 4;
  std::string removeIDstr;
  std::string mykey = "NNT";
  /// Bottom first, and a break for each, in the same order.
  std::vector<Ref<Sprite>> removesprite;
  std::vector<Template> removeani;
  std::vector<Ref<Sprite>> ntsp;
  Template removestart;
  Template fxbpremove;
  int x = 0;
  int y = 0;

 private:
  void OnStart() override;
  void LayerStep();
};

/// The end of a pan that has answered "finished": half a second later it breaks and leaves, and the pans of
/// its key beside it follow, each a tenth of a second after the one before. A pan breaks once.
void DP_RemoveNTCount(LegacyLevel& level, Obj& piece, Ref<Obj_NT> Obj::*field);

void BuildPan(Object& made);
void BuildPan2(Object& made);

}  // namespace tilva::legacy
