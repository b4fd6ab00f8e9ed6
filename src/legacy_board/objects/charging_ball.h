#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Rig;
}

namespace tilva::legacy {

/// "MQ": a ball that charges at each removal of its piece. The charge after the third fires a colour-bomb
/// volley: lines run to every piece of one colour, and a moment later they go as one removal wave. The ball
/// stays on the board.
class Obj_MQ final : public BoardObject, public LevelPart<Obj_MQ> {
 public:
  static constexpr int kFullCharge = 4;

  void Init(Vec2 pos);
  /// One charge; true when it set off a volley.
  bool Add();
  Vec2 GetZPos(Vec2 p) const { return p; }
  void SetDownAffect(const std::vector<Ref<Obj>>& objs);

  int number = 0;
  bool skillIng = false;
  /// Its cell, (row, column).
  Vec2 pos{0, 0};
  Ref<Object> currentAnimObj;
  Ref<Rig> currentAnim;
  std::vector<Ref<Object>> line_Objs;
  /// The pieces its volley holds.
  std::vector<Ref<Obj>> targets;

 private:
  /// A ball taken off mid-volley, into the pool or for good, lets its targets go.
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }
  void Release();
  void Attach();
  Sequence TriggerSkill();
  Sequence End(std::vector<Ref<Obj>> objs);
};

void BuildChargingBall(Object& made);

}  // namespace tilva::legacy
