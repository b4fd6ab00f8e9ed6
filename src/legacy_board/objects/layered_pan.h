#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "NNT" and "NNT2": a one-cell pan of four layers. Emptied, it breaks, credits "NNT" and takes the pans of
/// its key beside it along in a chain.
class Obj_NT final : public BoardObject, public LevelPart<Obj_NT> {
 public:
  void Remove(bool skillRemove, const std::string& skillid, SkillType type);
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid, hit.skill); }
  /// No layer remains; it then starts its break.
  bool Finished() override;
  /// Emptied, it breaks a moment later and takes the pans of its key beside it along.
  void Count(LegacyLevel& level, Obj& holder) override;
  void RemoveOK();
  void RemoveAni();
  void SetOrder(int i) override;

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

void BuildPan(Object& made);
void BuildPan2(Object& made);

}  // namespace tilva::legacy
