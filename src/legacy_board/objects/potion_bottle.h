#pragma once

#include <array>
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

/// "NNW": a 2×2 rack of four potions. Four hits take them from the top down, the fifth empties it.
class Obj_NW final : public Component, public LevelPart<Obj_NW> {
 public:
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkillType type);
  /// Finished: the rack is empty.
  bool PD_Count();
  void SetHightLayer(int i);

  int max = 5;
  std::string removeIDstr;
  double lasttime = 0;
  /// Bottom first.
  std::array<Ref<Sprite>, 4> posSPR;
  std::vector<Ref<Sprite>> nwsp;

 private:
  bool checktime();
};

/// "NTGH": a 2×2 obstacle of three stages that its fourth hit, a tenth of a second after the last, ends.
class obj_tgh final : public Component {
 public:
  void Remove(bool skillRemove, const std::string& skillid);
  /// Finished after the fourth accepted hit.
  bool PD_Count() const { return index > 3; }
  void SetHightLayer(int i);

  int index = 0;
  double lasttime = 0;
  Ref<Sprite> ngimg;
  std::vector<std::string> splist;
  Ref<Sprite> r;
};

void BuildPotionRack(Object& made);
void BuildThreeStage(Object& made);

}  // namespace tilva::legacy
