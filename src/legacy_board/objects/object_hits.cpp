// A removal wave's hit on a piece whose kind has an object of its own: its row finds the object, the object
// takes the hit, and then says what the hit comes to.

#include "legacy_board/objects/object_hits.h"

#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/objects/board_objects.h"

namespace tilva::legacy {
namespace {

constexpr Vec2i kBlockCells[] = {{0, 0}, {0, 1}, {-1, 0}, {-1, 1}};

/// Takes the pieces of the block, those that still carry its key, off the board.
void ClearBlock(LegacyLevel& level, Obj& anchor) {
  const ObjGeneration* board = level.objGeneration;
  RemoveManager* removal = level.removeManager;
  const std::string key = anchor.data.key();
  const int row = anchor.data.row();
  const int col = anchor.data.col();
  for (const Vec2i& cell : kBlockCells) {
    Obj* piece = board->At(row + cell.x, col + cell.y);
    if (piece != nullptr && piece->data.key() == key) removal->KillObj(*piece);
  }
}

}  // namespace

void EndBlock(LegacyLevel& level, Obj& anchor) {
  AudioManage::Play3DME("obj_berrybox");
  ClearBlock(level, anchor);
  // The emptied cells fill from above, also when no sweep is running.
  level.dropManager->StartDetectDrop(false);
}

bool TakesOwnHits(ObjKind kind) {
  const ObjectRow* row = RowTaking(kind);
  return row != nullptr && row->reach != nullptr;
}

bool HitsThroughAnchor(ObjKind kind) {
  const ObjectRow* row = RowTaking(kind);
  return row != nullptr && row->reach != nullptr && row->viaAnchor;
}

void DesBoardObject(const ObjectHit& hit) {
  const ObjectRow* row = RowTaking(hit.piece.data.kind());
  if (row == nullptr || row->reach == nullptr) return;
  const Reached reached = row->reach(hit.level, hit.piece);
  if (reached.object == nullptr) return;
  Ref<BoardObject> object = reached.object;
  object->Hit(hit);
  if (object) object->Count(hit.level, *reached.holder);
}

}  // namespace tilva::legacy
