/*
 * Small steps shared by the combinations of two specials: lifting a piece, ending it, comparing
 * the places of a pair and noting a piece's data.
 */
#include "legacy_board/skills/combination_steps.h"

#include "engine/core/game_static.h"
#include "engine/core/object.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy::combination {

void Lift(Obj& piece) { piece.SetOrderLayer(true, Obj::kLiftedOrder); }

void RemoveAs(LegacyLevel& level, Obj& piece, SkillType kind) {
  // Lets callers ask without checking first: a piece that has left the board is not ended again.
  if (!piece.IsOnBoard()) return;
  piece.data.objState = ObjState::ReMoveIng;
  level.removeManager->Remove(&piece, true, kind, true, "0", -1, -1, 0);
}

int Direction(const Obj& obj1, const Obj& obj2) {
  // Rows are compared before columns, so a diagonal pair is judged by row: (3, 5) against (4, 2)
  // gives 4.
  if (obj1.data.row() < obj2.data.row()) return 4;
  if (obj1.data.row() > obj2.data.row()) return 3;
  if (obj1.data.col() < obj2.data.col()) return 2;
  if (obj1.data.col() > obj2.data.col()) return 1;
  return 0;
}

Noted::Noted(const Obj& piece)
    : world(piece.object().WorldPosition()),
      cell{piece.data.row(), piece.data.col()},
      type(piece.data.type) {}

}  // namespace tilva::legacy::combination
