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

/// "NBP": a 2×2 dynamite box of eight sticks, A, A, B, B, C, C, D, D. A match of a stick's colour beside it,
/// or a special, pulls a stick, which sends an "NBP" goal flight; the empty box burns, blinks and clears the
/// board in rings round itself.
class Obj_BP final : public BoardObject, public LevelPart<Obj_BP> {
 public:
  void IntiFishBoboBp(int row, int col);
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid, SkillType type);
  void Hit(const ObjectHit& hit) override { Remove(hit.mainkey, hit.BySkill(), hit.skillid, hit.skill); }
  /// It burns now.
  bool Finished() override;
  /// Once it burns, its fuse runs down and it clears the board round itself.
  void Count(LegacyLevel& level, Obj& holder) override;
  void RemoveOK();
  void RemoveAni();
  void WJJRemoveBP() { removeok = true; }
  void SetOrder(int i) override;

  std::array<std::string, 8> dKey;
  /// The sticks; a pulled one flies off.
  std::array<Ref<Sprite>, 8> posSPR;
  int max = 8;
  int row = 0;
  int col = 0;
  std::string removeIDstr;
  double lasttime = 0;
  bool removeok = false;
  bool removestate = false;
  std::vector<Ref<Object>> huoall;
  Ref<Object> bb2;
  Template fxbpremove;
  std::vector<Ref<Sprite>> bp;

 private:
  void ClearSlot(int i);
  bool checktime();
  Sequence Blink();
};

/// Two seconds after the box has finished, once: it goes off and leaves with its block.

void BuildBubbleBox(Object& made);

}  // namespace tilva::legacy
