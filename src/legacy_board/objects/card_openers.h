#pragma once

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "legacy_board/core/obj.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

class TargetItem;

/// "NFEID": a UFO box that a special's hit opens while its goal still needs cards. Each opening flies a
/// card to the goal, where it counts; the last one closes every box on the board.
class ob_feid final : public Component {
 public:
  void open(Obj& piece, SkillType skill);
  void closestate() {}
  void SetHightLayer(int) {}

  bool openstate = true;
  /// Where the card starts.
  Ref<Object> paopao;
  Ref<Sprite> box;

 private:
  Sequence IEopen();
  Sequence IEClose();
};

/// The closing sweep of the UFO cards: every box bursts and leaves.
void CloseAllFEID();

void BuildUfoBox(Object& made);

}  // namespace tilva::legacy
