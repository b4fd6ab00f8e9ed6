#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/draw/picture.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

class LevelManager;

/// "NYS": a 2×2 box with four slots of the level's colours. A match of a slot's colour beside it, or any
/// special, clears a slot, which sends an "NYS" goal flight; the empty box leaves.
class Obj_YS final : public BlockObject, public LevelPart<Obj_YS> {
 public:
  /// Slot 0 the anchor, 1 to its right, 2 below, 3 below right; colour 0 to 4 is "A" to "E".
  void InitSetKey(int i, int k);
  void Remove(const std::string& mainkey, bool skillRemove, const std::string& skillid);
  void Hit(const ObjectHit& hit) override { Remove(hit.mainkey, hit.BySkill(), hit.skillid); }
  /// Every slot is clear.
  bool Finished() override;
  void SetOrder(int i) override;
  /// A plane has booked one of its slots.
  void findRemove() { --removeingmax; }
  /// Every full slot is booked.
  bool CheckFind() const { return removeingmax <= 0; }

  std::array<std::string, 4> dKey;
  std::array<Ref<Sprite>, 4> posSPR;
  std::vector<Picture> objyslist;
  int max = 4;
  int removeingmax = 4;
  std::string removeIDstr;
  std::vector<Template> obj_Anims;
  Template YSREMOVE;
  Ref<Sprite> r, rr;

 private:
  Sequence Open();
};

/// The colour of a slot box's slot, from the fourth field of its level cell, lies in 0 to 4 on every box.
bool SlotColoursValid(const LevelManager& level);

void BuildSlotBox(Object& made);

}  // namespace tilva::legacy
