// A removal wave's hit on a piece with an object key: the kind's wrapper finds the object's anchor, hits the
// object, and ends the block when the object says it is finished.

#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/legacy_level.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"

namespace tilva::legacy {
namespace {

/// From a cell of a 2×2 block towards its anchor: left, upper left, up.
constexpr Vec2i kTowardsAnchor[] = {{0, -1}, {1, -1}, {1, 0}};
constexpr Vec2i kBlockCells[] = {{0, 0}, {0, 1}, {-1, 0}, {-1, 1}};

/// The piece of the block that holds the object, or null.
template <class T>
Obj* Holder(Obj& hit, Ref<T> Obj::*field) {
  if (hit.*field) return &hit;
  const ObjGeneration* board = TheLevel().objGeneration;
  if (board == nullptr) return nullptr;
  for (const Vec2i& step : kTowardsAnchor) {
    Obj* next = board->At(hit.data.row() + step.x, hit.data.col() + step.y);
    if (next != nullptr && next->*field) return next;
  }
  return nullptr;
}

/// Takes the pieces of the block, those that still carry its key, off the board.
void ClearBlock(Obj& anchor) {
  const ObjGeneration* board = TheLevel().objGeneration;
  RemoveManager* removal = TheLevel().removeManager;
  if (board == nullptr || removal == nullptr) return;
  const std::string key = anchor.data.key;
  const int row = anchor.data.row();
  const int col = anchor.data.col();
  for (const Vec2i& cell : kBlockCells) {
    Obj* piece = board->At(row + cell.x, col + cell.y);
    if (piece != nullptr && piece->data.key == key) removal->KillObj(*piece);
  }
}

void EndBlock(Obj& anchor) {
  AudioManage::Play3DME("obj_berrybox");
  ClearBlock(anchor);
  // The emptied cells fill from above, also when no sweep is running.
  TheLevel().dropManager->StartDetectDrop(false);
}

template <class T>
void HitStack(Obj& hit, Ref<T> Obj::*field, bool skillRemove, const std::string& skillid, SkillType type) {
  Obj* anchor = Holder(hit, field);
  if (anchor == nullptr) return;
  Ref<T> stack = anchor->*field;
  stack->Remove(skillRemove, skillid, type);
  if (stack && !stack->PD_Count()) EndBlock(*anchor);
}

/// The lamp block that a cell belongs to: the cell itself, or up to two cells up and to the left.
Obj* LampHolder(Obj& hit) {
  const ObjGeneration* board = TheLevel().objGeneration;
  if (board == nullptr) return nullptr;
  for (int up = 0; up <= 2; ++up) {
    for (int left = 0; left <= 2; ++left) {
      Obj* next = board->At(hit.data.row() + up, hit.data.col() - left);
      if (next != nullptr && next->_obj_deng) return next;
    }
  }
  return nullptr;
}

void RemoveDeng(Obj& hit, const std::string& mainkey, bool skillRemove, const std::string& skillid,
                SkillType type) {
  Obj* anchor = LampHolder(hit);
  if (anchor == nullptr) return;
  Ref<obj_deng> lamp = anchor->_obj_deng;
  lamp->Remove(mainkey, skillRemove, skillid, type);
  if (!lamp || !lamp->PD_Count()) return;
  // The nine cells empty together.
  const ObjGeneration* board = TheLevel().objGeneration;
  const int row = anchor->data.row();
  const int col = anchor->data.col();
  for (int down = 0; down < 3; ++down) {
    for (int right = 0; right < 3; ++right) {
      Obj* piece = board->At(row - down, col + right);
      if (piece != nullptr && piece->data.key.starts_with("NCD")) {
        TheLevel().removeManager->KillObj(*piece);
      }
    }
  }
  TheLevel().dropManager->StartDetectDrop(false);
}

}  // namespace

void RemoveCM(Obj& piece) {
  if (!piece.strawberryObj) return;
  piece.strawberryObj->Remove();
}

void DP_RemoveCMCount(Obj& piece) {
  if (!piece.strawberryObj || piece.strawberryObj->PD_Count()) return;
  EndBlock(piece);
}

void DesBoardObject(const std::string& mainkey, Obj& piece, SkillType skill, const std::string& skillid) {
  const std::string& key = piece.data.key;
  const bool skillRemove = skill != SkillType::None;
  if (key == "CM") {
    RemoveCM(piece);
    DP_RemoveCMCount(piece);
  } else if (key == "NPANZI") {
    HitStack(piece, &Obj::_Obj_panzi, skillRemove, skillid, skill);
  } else if (key == "NBQL") {
    HitStack(piece, &Obj::_Obj_blp, skillRemove, skillid, skill);
  } else if (key == "NTM") {
    HitStack(piece, &Obj::_Obj_TM, skillRemove, skillid, skill);
  } else if (key == "NCX") {
    HitStack(piece, &Obj::_Obj_CX, skillRemove, skillid, skill);
  } else if (key == "NNT" || key == "NNT2") {
    const auto field = key == "NNT" ? &Obj::_Obj_NT : &Obj::_Obj_NT2;
    if (Ref<Obj_NT> pan = piece.*field) {
      pan->Remove(skillRemove, skillid, skill);
      DP_RemoveNTCount(piece, field);
    }
  } else if (key == "NYS") {
    Obj* anchor = Holder(piece, &Obj::_Obj_YS);
    if (anchor == nullptr) return;
    Ref<Obj_YS> box = anchor->_Obj_YS;
    box->Remove(mainkey, skillRemove, skillid);
    // The box answers "finished" once every slot is clear.
    if (box && box->PD_Count()) EndBlock(*anchor);
  } else if (key == "NBP") {
    if (Obj* anchor = Holder(piece, &Obj::_Obj_BP)) {
      anchor->_Obj_BP->Remove(mainkey, skillRemove, skillid, skill);
      DP_RemoveBPCount(*anchor);
    }
  } else if (key == "NYC") {
    if (Ref<Obj_YC> grower = piece.objYC) grower->open(piece);
  } else if (key == "NFEID") {
    if (Ref<ob_feid> ufo = piece._feidie) ufo->open(piece, skill);
  } else if (key == "NNW") {
    if (Obj* anchor = Holder(piece, &Obj::_Obj_NW)) {
      Ref<Obj_NW> rack = anchor->_Obj_NW;
      rack->Remove(mainkey, skillRemove, skillid, skill);
      if (rack && rack->PD_Count()) EndBlock(*anchor);
    }
  } else if (key == "NTGH") {
    if (Obj* anchor = Holder(piece, &Obj::_Obj_TGH)) {
      Ref<obj_tgh> block = anchor->_Obj_TGH;
      block->Remove(skillRemove, skillid);
      if (block && block->PD_Count()) {
        // Used up, it throws its four shards from where it stood.
        TheLevel().objGeneration->tghfly(block->object().WorldPosition());
        EndBlock(*anchor);
      }
    }
  } else if (key.starts_with("NDJ")) {
    // The anchor's own object, or the one its segment belongs to.
    Ref<Obj_DJ> line = piece._Obj_DJ ? piece._Obj_DJ : piece.MainDJ;
    if (line) line->Remove();
  } else if (key.starts_with("NXDJ")) {
    Ref<Obj_XDJ> line = piece._Obj_XDJ ? piece._Obj_XDJ : piece.MainXDJ;
    if (line) {
      line->Remove(skillRemove, skillid);
      if (line->PD_Count()) AudioManage::Play3DME("obj_berrybox");
    }
  } else if (key.starts_with("NCD")) {
    RemoveDeng(piece, mainkey, skillRemove, skillid, skill);
  } else if (key == "NBZ" || key == "NBZ2") {
    // An oyster never answers "finished": its group takes itself off.
    if (Ref<Obj_BZ> oyster = piece.*(key == "NBZ" ? &Obj::_Obj_BZ : &Obj::_Obj_BZ2)) {
      oyster->Remove(skillRemove, skillid);
    }
  }
}

}  // namespace tilva::legacy
