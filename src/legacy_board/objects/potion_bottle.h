#pragma once

#include <array>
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

/// "NNW": a 2×2 rack of four potions. Four hits take them from the top down, the fifth empties it.
class Obj_NW final : public BlockObject, public LevelPart<Obj_NW> {
 public:
  void Hit(const ObjectHit& hit) override { Remove(hit.mainkey, hit.BySkill(), hit.skillid, hit.skill); }
  /// The rack is empty.
  bool Finished() override;
  void SetOrder(int i) override;

  int max = 5;
  std::string removeIDstr;
  double lasttime = 0;
  /// Bottom first.
  std::array<Ref<Sprite>, 4> posSPR;
  std::vector<Ref<Sprite>> nwsp;

 private:
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkillType type);
  bool checktime();
};

/// "NTGH": a 2×2 obstacle of three stages that its fourth hit, a tenth of a second after the last, ends.
class obj_tgh final : public BoardObject {
 public:
  void Remove(bool skillRemove, const std::string& skillid);
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid); }
  /// After the fourth accepted hit.
  bool Finished() override { return index > 3; }
  /// Used up, it throws its four shards from where it stood, and its block leaves.
  void Count(LegacyLevel& level, Obj& holder) override;

  int index = 0;
  double lasttime = 0;
  Ref<Sprite> ngimg;
  std::vector<std::string> splist;
  Ref<Sprite> r;
};

void BuildPotionRack(Object& made);
void BuildThreeStage(Object& made);

}  // namespace tilva::legacy
