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

/// "NCD1" to "NCD4": a 3×3 block of nine lamps of one colour, which turns to the next colour after every
/// move. A special's hit, or a match of its colour beside it, puts a lamp out and credits "NCD1".
class obj_deng final : public BoardObject, public LevelPart<obj_deng> {
 public:
  void initData(const std::string& key);
  void changecolor();
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkillType type);
  void Hit(const ObjectHit& hit) override { Remove(hit.mainkey, hit.BySkill(), hit.skillid, hit.skill); }
  /// Every lamp is out.
  bool Finished() override;
  /// Once every lamp is out, the nine cells empty together.
  void Count(LegacyLevel& level, Obj& holder) override;
  void ChangeColorInit(const std::string& c);

  int max = 9;
  int mycolor = 1;
  std::string mykey = "A";
  std::string removeIDstr;
  /// Put out from the last to the first.
  std::vector<Ref<Sprite>> denglist;
  std::vector<Template> Removeme;
  Template YSREMOVE;
  int x = 0;
  int y = 0;

 private:
  void SetKeyOfColour();
  Sequence Fade();
  Sequence Blink();
  std::vector<Vec2> lamp_at_;
};

void BuildLampBlock(Object& made);

}  // namespace tilva::legacy
