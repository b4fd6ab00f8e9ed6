/*
 * Puts a level's board together in two steps: AssembleBoard builds the object tree, and AddArbiter
 * later connects the board's signals to whatever decides the level's end.
 */
#include "level/board_assembly.h"

#include "board/ending/complete_or_failure.h"
#include "board/goals/collection_node.h"
#include "board_elements/buildings/fire_system.h"
#include "effects/board_effects.h"
#include "engine/core/object.h"
#include "level/piece_catalogue.h"

namespace tilva {

Developer& AssembleBoard(Object& parent) {
  Object& root = parent.AddChild("board");
  Developer& board = root.Add<Developer>(PieceCatalogue());
  board.artillery = root.Add<FireSystem>();
  AddEffects(board);
  return board;
}

void AddArbiter(Developer& board) {
  CompleteOrFailure* arbiter = CompleteOrFailure::self;
  if (!arbiter) arbiter = &board.object().AddChild("arbiter").Add<CompleteOrFailure>();
  // The board must have its `collectionNode` by now, as the next connection goes through it.
  board.radioControls.Connect(arbiter, &CompleteOrFailure::Failure);
  board.collectionNode->radioCompleted.Connect(arbiter, &CompleteOrFailure::Completed);
}

}  // namespace tilva
