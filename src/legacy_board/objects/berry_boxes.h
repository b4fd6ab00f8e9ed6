#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

/// "NBZ" and "NBZ2": an oyster that opens at its one hit and credits "NBZ". Oysters of one key side by side
/// are a group, which leaves together once every one of them is open.
class Obj_BZ final : public Component, public LevelPart<Obj_BZ> {
 public:
  void Remove(bool skillRemove, const std::string& skillid);
  /// Never finished: the group takes itself off.
  bool PD_Count() const { return true; }
  void SetHightLayer(int i);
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
