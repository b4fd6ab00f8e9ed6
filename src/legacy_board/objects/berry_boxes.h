#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "NBZ" and "NBZ2": an oyster that opens at its one hit and credits "NBZ". Oysters of one key side by side
/// are a group, which leaves together once every one of them is open.
class Obj_BZ final : public BoardObject, public LevelPart<Obj_BZ> {
 public:
  void Remove(bool skillRemove, const std::string& skillid);
  /// It never answers finished: its group takes itself off.
  void Hit(const ObjectHit& hit) override { Remove(hit.BySkill(), hit.skillid); }
  void SetOrder(int i) override;
  void ddall();
  void dd();

  std::string mykey = "NBZ";
  int x = 0;
  int y = 0;
  bool removestate = false;
  std::vector<Ref<Sprite>> bz;
  Ref<Sprite> yyq;
  Template fxremove11;
  Template fxremove22;
  Ref<Sprite> r, rr;

 private:
  void OnStart() override;
};

void BuildOyster(Object& made);
void BuildOyster2(Object& made);

}  // namespace tilva::legacy
