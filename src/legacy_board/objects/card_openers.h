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

/// "NGT": a gift box, the mail box's kin with a counter of its own; its last card, 1.5 s on, bursts every
/// gift box off the board.
class obj_GT final : public Component {
 public:
  void open(Obj& piece, TargetItem* goal);
  void closestate();
  void SetHightLayer(int i);

  bool openstate = true;
  Ref<Object> paopao;
  Ref<Sprite> box;

 private:
  Sequence IEClose();
};

/// "NHDJ1" and "NHDJ2": a bow tie that opens and closes after every move. Removed while open, it flies its
/// card to the "NHDJ1" goal and leaves when the card arrives; while closed it gives nothing.
class Obj_HDJ final : public Component {
 public:
  void SetInit(bool state, int row, int col, Obj& piece);
  void open(Obj& piece, TargetItem* goal);
  void MoveChange();
  void SetHightLayer(int i);

  bool openstate = true;
  /// One card at a time.
  bool flying = false;
  Ref<Obj> objs;
  int x = 0;
  int y = 0;
  Ref<Sprite> box;
};

/// A removed piece's goal token for `goal` is a card of its object: true when the object took it.
bool OpenBoardCard(Obj& piece, TargetItem* goal);

void BuildUfoBox(Object& made);
void BuildMailBox(Object& made);
void BuildGiftBox(Object& made);
void BuildBowTie(Object& made);

}  // namespace tilva::legacy
