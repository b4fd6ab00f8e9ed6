#pragma once

#include "engine/core/scene.h"
#include "legacy_board/core/board_object.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/legacy_level.h"

namespace tilva {
class Sprite;
}

namespace tilva::legacy {

class GoalItem;

struct CardBoxKind;

/// A box that flies a card of its kind to its goal while the goal still needs cards: the mail box, the gift
/// box and the UFO box, which differ only in their row of the kinds' table. The last card closes every box
/// of the kind on the board.
class CardBox : public BoardObject, public LevelPart<CardBox> {
 public:
  void closestate();

  bool openstate = true;
  /// Where the card starts.
  Ref<Object> paopao;
  Ref<Sprite> box;

 protected:
  explicit CardBox(const CardBoxKind& kind) : kind_(kind) {}
  /// Draws its box in `order`, for the kinds that draw in their piece's order.
  void OrderLooks(int order);
  /// One opening by a hit of `skill`, `goal` the goal item that counts the card.
  void Open(GoalItem* goal, SkillType skill);

 private:
  Sequence IEopen();
  static Sequence IEClose(LegacyLevel& level, const CardBoxKind& kind);

  const CardBoxKind& kind_;
};

/// "NFEID": a UFO box that only a special's hit opens; the last card, 3 s on, bursts every UFO box off the
/// board.
class ob_feid final : public CardBox {
 public:
  ob_feid();
  void open(Obj& piece, SkillType skill);
  void Hit(const ObjectHit& hit) override { open(hit.piece, hit.skill); }
};

/// "NE": a mail box that its piece's removal opens; closed, every mail box stays on the board.
class Obj_EScript final : public CardBox {
 public:
  Obj_EScript();
  void open(Obj& piece, GoalItem* goal);
  void SetOrder(int i) override { OrderLooks(i); }
};

/// "NGT": a gift box, the mail box's kin with a counter of its own; its last card, 1.5 s on, bursts every
/// gift box off the board.
class obj_GT final : public CardBox {
 public:
  obj_GT();
  void open(Obj& piece, GoalItem* goal);
  void SetOrder(int i) override { OrderLooks(i); }
};

/// "NHDJ1" and "NHDJ2": a bow tie that opens and closes after every move. Removed while open, it flies its
/// card to the "NHDJ1" goal and leaves when the card arrives; while closed it gives nothing.
class Obj_HDJ final : public BoardObject, public LevelPart<Obj_HDJ> {
 public:
  void SetInit(bool state, int row, int col, Obj& piece);
  void open(Obj& piece, GoalItem* goal);
  void MoveChange();
  void SetOrder(int i) override;

  bool openstate = true;
  /// One card at a time.
  bool flying = false;
  Ref<Obj> objs;
  int x = 0;
  int y = 0;
  Ref<Sprite> box;
};

/// A removed piece's goal token for `goal` is a card of its object: true when the object took it.
bool OpenBoardCard(Obj& piece, GoalItem* goal);

void BuildUfoBox(Object& made);
void BuildMailBox(Object& made);
void BuildGiftBox(Object& made);
void BuildBowTie(Object& made);

}  // namespace tilva::legacy
