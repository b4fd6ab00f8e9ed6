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

/// "NE": a mail box that its piece's removal opens while the goal still needs letters; each opening flies a
/// letter to the goal. The last one closes every mail box, which then stays on the board.
class Obj_EScript final : public Component {
 public:
  void open(Obj& piece, TargetItem* goal);
  void closestate();
  void SetHightLayer(int i);

  bool openstate = true;
  Ref<Object> paopao;
  Ref<Sprite> box;

 private:
  void ShowOpen(bool open);
  Sequence IEClose();
};

/// A removed piece's goal token for `goal` is a card of its object: true when the object took it.
bool OpenBoardCard(Obj& piece, TargetItem* goal);

/// The closing sweep of the mail boxes: every one shows itself closed.
void CloseAllEmail();

/// The closing sweep of the UFO cards: every box bursts and leaves.
void CloseAllFEID();

void BuildUfoBox(Object& made);
void BuildMailBox(Object& made);

}  // namespace tilva::legacy
