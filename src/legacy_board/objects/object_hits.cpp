// A removal wave's hit on a piece with an object key: the kind's wrapper finds the object's anchor, hits the
// object, and ends the block when the object says it is finished.

#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/legacy_level.h"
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
Obj* Holder(LegacyLevel& level, Obj& hit, Ref<T> Obj::*field) {
  if (hit.*field) return &hit;
  const ObjGeneration* board = level.objGeneration;
  for (const Vec2i& step : kTowardsAnchor) {
    Obj* next = board->At(hit.data.row() + step.x, hit.data.col() + step.y);
    if (next != nullptr && next->*field) return next;
  }
  return nullptr;
}

/// Takes the pieces of the block, those that still carry its key, off the board.
void ClearBlock(LegacyLevel& level, Obj& anchor) {
  const ObjGeneration* board = level.objGeneration;
  RemoveManager* removal = level.removeManager;
  const std::string key = anchor.data.key;
  const int row = anchor.data.row();
  const int col = anchor.data.col();
  for (const Vec2i& cell : kBlockCells) {
    Obj* piece = board->At(row + cell.x, col + cell.y);
    if (piece != nullptr && piece->data.key == key) removal->KillObj(*piece);
  }
}

void EndBlock(LegacyLevel& level, Obj& anchor) {
  AudioManage::Play3DME("obj_berrybox");
  ClearBlock(level, anchor);
  // The emptied cells fill from above, also when no sweep is running.
  level.dropManager->StartDetectDrop(false);
}

template <class T>
void HitStack(LegacyLevel& level, Obj& hit, Ref<T> Obj::*field, bool skillRemove, const std::string& skillid,
              SkillType type) {
  Obj* anchor = Holder(level, hit, field);
  if (anchor == nullptr) return;
  Ref<T> stack = anchor->*field;
  stack->Remove(skillRemove, skillid, type);
  if (stack && !stack->PD_Count()) EndBlock(level, *anchor);
}

/// The lamp block that a cell belongs to: the cell itself, or up to two cells up and to the left.
Obj* LampHolder(LegacyLevel& level, Obj& hit) {
  const ObjGeneration* board = level.objGeneration;
  for (int up = 0; up <= 2; ++up) {
    for (int left = 0; left <= 2; ++left) {
      Obj* next = board->At(hit.data.row() + up, hit.data.col() - left);
      if (next != nullptr && next->_obj_deng) return next;
    }
  }
  return nullptr;
}

void RemoveDeng(LegacyLevel& level, Obj& hit, const std::string& mainkey, bool skillRemove,
                const std::string& skillid, SkillType type) {
  Obj* anchor = LampHolder(level, hit);
  if (anchor == nullptr) return;
  Ref<obj_deng> lamp = anchor->_obj_deng;
  lamp->Remove(mainkey, skillRemove, skillid, type);
  if (!lamp || !lamp->PD_Count()) return;
  // The nine cells empty together.
  const ObjGeneration* board = level.objGeneration;
  const int row = anchor->data.row();
  const int col = anchor->data.col();
  for (int down = 0; down < 3; ++down) {
    for (int right = 0; right < 3; ++right) {
      Obj* piece = board->At(row - down, col + right);
      if (piece != nullptr && piece->data.kind.Is(Family::Lamp)) {
        level.removeManager->KillObj(*piece);
      }
    }
  }
  level.dropManager->StartDetectDrop(false);
}

/// One hit of a removal wave on a piece with an object key.
struct Hit {
  LegacyLevel& level;
  const std::string& mainkey;
  Obj& piece;
  SkillType skill;
  const std::string& skillid;

  /// A special, a pair of specials or a booster struck.
  bool BySkill() const { return skill != SkillType::None; }
};

template <class T>
void HitStack(const Hit& hit, Ref<T> Obj::*field) {
  HitStack(hit.level, hit.piece, field, hit.BySkill(), hit.skillid, hit.skill);
}

void HitStrawberry(const Hit& hit);

void HitPan(const Hit& hit, Ref<Obj_NT> Obj::*field) {
  if (Ref<Obj_NT> pan = hit.piece.*field) {
    pan->Remove(hit.BySkill(), hit.skillid, hit.skill);
    DP_RemoveNTCount(hit.level, hit.piece, field);
  }
}

void HitSlotBox(const Hit& hit) {
  Obj* anchor = Holder(hit.level, hit.piece, &Obj::_Obj_YS);
  if (anchor == nullptr) return;
  Ref<Obj_YS> box = anchor->_Obj_YS;
  box->Remove(hit.mainkey, hit.BySkill(), hit.skillid);
  // The box answers "finished" once every slot is clear.
  if (box && box->PD_Count()) EndBlock(hit.level, *anchor);
}

void HitBubbleBox(const Hit& hit) {
  if (Obj* anchor = Holder(hit.level, hit.piece, &Obj::_Obj_BP)) {
    anchor->_Obj_BP->Remove(hit.mainkey, hit.BySkill(), hit.skillid, hit.skill);
    DP_RemoveBPCount(hit.level, *anchor);
  }
}

void HitGrower(const Hit& hit) {
  if (Ref<Obj_YC> grower = hit.piece.objYC) grower->open(hit.piece);
}

void HitUfoBox(const Hit& hit) {
  if (Ref<ob_feid> ufo = hit.piece._feidie) ufo->open(hit.piece, hit.skill);
}

void HitRack(const Hit& hit) {
  if (Obj* anchor = Holder(hit.level, hit.piece, &Obj::_Obj_NW)) {
    Ref<Obj_NW> rack = anchor->_Obj_NW;
    rack->Remove(hit.mainkey, hit.BySkill(), hit.skillid, hit.skill);
    if (rack && rack->PD_Count()) EndBlock(hit.level, *anchor);
  }
}

void HitShardBlock(const Hit& hit) {
  if (Obj* anchor = Holder(hit.level, hit.piece, &Obj::_Obj_TGH)) {
    Ref<obj_tgh> block = anchor->_Obj_TGH;
    block->Remove(hit.BySkill(), hit.skillid);
    if (block && block->PD_Count()) {
      // Used up, it throws its four shards from where it stood.
      hit.level.objGeneration->tghfly(block->object().WorldPosition());
      EndBlock(hit.level, *anchor);
    }
  }
}

void HitLine(const Hit& hit) {
  // The anchor's own object, or the one its segment belongs to.
  Ref<Obj_DJ> line = hit.piece._Obj_DJ ? hit.piece._Obj_DJ : hit.piece.MainDJ;
  if (line) line->Remove();
}

void HitChargedLine(const Hit& hit) {
  Ref<Obj_XDJ> line = hit.piece._Obj_XDJ ? hit.piece._Obj_XDJ : hit.piece.MainXDJ;
  if (line) {
    line->Remove(hit.BySkill(), hit.skillid);
    if (line->PD_Count()) AudioManage::Play3DME("obj_berrybox");
  }
}

void HitLamp(const Hit& hit) {
  RemoveDeng(hit.level, hit.piece, hit.mainkey, hit.BySkill(), hit.skillid, hit.skill);
}

// An oyster never answers "finished": its group takes itself off.
void HitOyster(const Hit& hit, Ref<Obj_BZ> Obj::*field) {
  if (Ref<Obj_BZ> oyster = hit.piece.*field) oyster->Remove(hit.BySkill(), hit.skillid);
}

/// How the hits of a removal wave reach a kind of object, by the keys that carry it.
struct HitRow {
  std::string_view key;
  /// The row holds every key that begins with `key`.
  bool family = false;
  /// A wave beside the block goes to the block's anchor first.
  bool via_anchor = false;
  void (*hit)(const Hit&);
};

const HitRow kHitRows[] = {
    {"CM", false, true, HitStrawberry},
    {"NPANZI", false, true, [](const Hit& hit) { HitStack(hit, &Obj::_Obj_panzi); }},
    {"NBQL", false, false, [](const Hit& hit) { HitStack(hit, &Obj::_Obj_blp); }},
    {"NTM", false, true, [](const Hit& hit) { HitStack(hit, &Obj::_Obj_TM); }},
    {"NCX", false, true, [](const Hit& hit) { HitStack(hit, &Obj::_Obj_CX); }},
    {"NNT", false, true, [](const Hit& hit) { HitPan(hit, &Obj::_Obj_NT); }},
    {"NNT2", false, false, [](const Hit& hit) { HitPan(hit, &Obj::_Obj_NT2); }},
    {"NYS", false, true, HitSlotBox},
    {"NBP", false, true, HitBubbleBox},
    {"NYC", false, false, HitGrower},
    {"NFEID", false, false, HitUfoBox},
    {"NNW", false, true, HitRack},
    {"NTGH", false, false, HitShardBlock},
    {"NDJ", true, false, HitLine},
    {"NXDJ", true, false, HitChargedLine},
    {"NCD", true, false, HitLamp},
    {"NBZ", false, true, [](const Hit& hit) { HitOyster(hit, &Obj::_Obj_BZ); }},
    {"NBZ2", false, true, [](const Hit& hit) { HitOyster(hit, &Obj::_Obj_BZ2); }},
};

const HitRow* HitRowOf(const std::string& key) {
  for (const HitRow& row : kHitRows) {
    if (row.family ? key.starts_with(row.key) : key == row.key) return &row;
  }
  return nullptr;
}

}  // namespace

void RemoveCM(Obj& piece) {
  if (!piece.strawberryObj) return;
  piece.strawberryObj->Remove();
}

void DP_RemoveCMCount(LegacyLevel& level, Obj& piece) {
  if (!piece.strawberryObj || piece.strawberryObj->PD_Count()) return;
  EndBlock(level, piece);
}

namespace {

void HitStrawberry(const Hit& hit) {
  RemoveCM(hit.piece);
  DP_RemoveCMCount(hit.level, hit.piece);
}

}  // namespace

bool TakesOwnHits(const std::string& key) { return HitRowOf(key) != nullptr; }

bool HitsThroughAnchor(const std::string& key) {
  const HitRow* row = HitRowOf(key);
  return row != nullptr && row->via_anchor;
}

void DesBoardObject(LegacyLevel& level, const std::string& mainkey, Obj& piece, SkillType skill,
                    const std::string& skillid) {
  if (const HitRow* row = HitRowOf(piece.data.key)) row->hit({level, mainkey, piece, skill, skillid});
}

}  // namespace tilva::legacy
