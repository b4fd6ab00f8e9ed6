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

/// "NCD1" to "NCD4": a 3×3 block of nine lamps of one colour, which turns to the next colour after every
/// move. A special's hit, or a match of its colour beside it, puts a lamp out and credits "NCD1".
class obj_deng final : public Component, public LevelPart<obj_deng> {
 public:
  void initData(const std::string& key);
  void changecolor();
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkillType type);
  /// Finished: every lamp is out.
  bool PD_Count();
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
