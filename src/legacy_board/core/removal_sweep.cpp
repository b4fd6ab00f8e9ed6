// The removal waves, the combo sound, and the one sweep that ends the marked pieces.

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr std::string_view kPlainColours[] = {"A", "B", "C", "D", "E"};

ObjGeneration& Board(LegacyLevel& level) { return *level.objGeneration; }

TopObj* CoverAt(LegacyLevel& level, int row, int col) { return level.topGeneration->At(row, col); }

DownObj* DownAt(LegacyLevel& level, int row, int col) {
  return level.downGeneration->downArray.at(row, col).get();
}

void HitCoversAround(LegacyLevel& level, int row, int col, const std::string& removeStr) {
  if (const auto covers = level.topGeneration->IsTopGround(row, col); !covers.empty()) {
    level.topGeneration->DesTopObj(covers, removeStr, false);
  }
}

}  // namespace

void RemoveManager::Clear() {
  removeNumber = 0;
  comboCount = 0;
}

void RemoveManager::SetDownAffect(const std::vector<Obj*>& desObjs) {
  if (desObjs.empty()) return;
  const std::string id = std::to_string(GetRemoveNumber());
  std::vector<Vec2i> cells;
  for (Obj* piece : desObjs) {
    piece->SetRemoveStr(id);
    cells.push_back({piece->data.row(), piece->data.col()});
  }
  SetDownAffect(cells, cells);
}

void RemoveManager::SetDownAffect(const std::vector<Vec2i>& vsPos, const std::vector<Vec2i>& headPos) {
  removesound();
  if (!LevelManager::affect()) return;
  for (const Vec2i& head : headPos) {
    const DownObj* down = DownAt(ownLevel(), head.x, head.y);
    if (down == nullptr) continue;
    if (DataGameDown::Instance().Flag(down->down.Key, DataGameDownType::b_AffectByObj)) {
      const std::string key = down->down.Key;
      for (const Vec2i& cell : vsPos) ownLevel().downGeneration->Affect(cell.x, cell.y, key, false);
    }
    return;
  }
}

void RemoveManager::removesound() {
  const int n = ++comboCount;
  int number = std::min(n, kComboSounds);
  if (n > kMostCombo) {
    comboCount = kMostCombo;
    number = kComboSounds;
  }
  AudioManage::Play3DME(fmt::format("combo_sound{}", number));
}

void RemoveManager::AddRemobeDes() {
  removeDesCountPool = 1;
  if (!removeDesCor) removeDesCor = StartSequence(RemoveDes());
}

Sequence RemoveManager::RemoveDes() {
  // A skipped win bonus leaves the board as it stands behind the win panel: nothing more is swept.
  if (ownLevel().gameManager->isSkip) co_return;
  --removeDesCountPool;
  const Grid<Ref<Obj>>& grid = Board(ownLevel()).objArray;
  for (int col = 0; col < grid.columns(); ++col) {
    for (int row = 0; row < grid.rows(); ++row) {
      if (Obj* piece = Board(ownLevel()).At(row, col))
        Remove(piece, false, SkillType::None, true, "0", -1, -1, 0);
    }
  }
  co_await EndOfFrame();
  ownLevel().dropManager->StartDetectDrop(false);
  co_await EndOfFrame();
  if (removeDesCountPool > 0) {
    removeDesCor = StartSequence(RemoveDes());
  } else {
    removeDesCor = nullptr;
  }
}

bool RemoveManager::Remove(Obj* mObj, bool, SkillType isSkill, bool playfx, const std::string& skillid,
                           int downx, int downy, int crushindex) {
  if (downx != -1) {
    ownLevel().downGeneration->DesDownObj(downx, downy);
    return false;
  }
  if (!Present(mObj)) return false;
  Obj& piece = *mObj;
  const int row = piece.data.row();
  const int col = piece.data.col();
  const std::string removeStr = piece.data.removeStr;
  const bool plain_or_colour = isSkill == SkillType::None || isSkill == SkillType::C_SKILL;
  if (piece.data.kind() == kinds::kAnchor || piece.data.kind() == kinds::kFrog) {
    StrikeJumper(piece, row, col, removeStr, plain_or_colour);
    return false;
  }
  if (piece.data.objState != ObjState::ReMoveIng) return false;
  if (ownLevel().levelManager->isNQW) ClearQW(row, col);
  if (std::ranges::find(kPlainColours, piece.data.key()) == std::end(kPlainColours)) {
    if (DownObj* down = DownAt(ownLevel(), row, col)) down->down.crushtime = Ulti::gethaomiao();
  }
  if (CoverTakesHit(piece, row, col, removeStr, plain_or_colour)) return false;
  if (DownAt(ownLevel(), row, col)) {
    ownLevel().downGeneration->DesDownObj(row, col);
    // A collected piece comes free where the under-layer may no longer hold it. On a level of ice this is
    // the only way out for it: freed only as a special is made on its last ice, an animal whose ice a
    // plain match or a blast breaks would stay on the board for good, and its level could not be won.
    if (LevelManager::affect() || LevelManager::iceDown()) {
      if (CollectObj* item = ownLevel().gridGeneration->collectArray.at(row, col);
          item && item->PD_IsClear()) {
        DesCollectObj(row, col);
      }
    }
  }
  // Its particle sounds the next combo step, so each removed piece climbs the combo.
  if (playfx) ownLevel().boardEffects->Fx_ObjRemove(piece.object().WorldPosition(), piece.data.type);
  if (plain_or_colour && !piece.data.b_ByGroundRemove) {
    const auto ground = Board(ownLevel()).IsObjGround(row, col, piece.data.key(), isSkill, "");
    if (isSkill == SkillType::None && !ground.empty()) {
      Board(ownLevel()).DesGroundObjObj(piece.data.key(), ground, removeStr, SkillType::None, "");
    }
  }
  if (!Present(mObj)) return false;
  return HitPiece(piece, row, col, removeStr, isSkill, skillid, crushindex);
}

void RemoveManager::StrikeJumper(Obj& piece, int row, int col, const std::string& removeStr,
                                 bool plain_or_colour) {
  if (piece.data.objState != ObjState::ReMoveIng) {
    // A jumper on its way, or falling, keeps going.
    if (piece.data.objState != ObjState::MoveIng && piece.data.objState != ObjState::Drop) {
      piece.data.objState = ObjState::None;
    }
    return;
  }
  if (CoverTakesHit(piece, row, col, removeStr, plain_or_colour)) return;
  piece.data.objState = ObjState::None;
}

bool RemoveManager::CoverTakesHit(Obj& piece, int row, int col, const std::string& removeStr,
                                  bool hitsAround) {
  if (CoverAt(ownLevel(), row, col)) {
    // The cover takes the hit, and the piece under it stays, shaken.
    ownLevel().topGeneration->DesTopObj(row, col, removeStr, false);
    piece.data.objState = ObjState::None;
    piece.Close_Shake();
    return true;
  }
  if (hitsAround) HitCoversAround(ownLevel(), row, col, removeStr);
  return false;
}

bool RemoveManager::HitPiece(Obj& piece, int row, int col, const std::string& removeStr, SkillType isSkill,
                             const std::string& skillid, int crushindex) {
  if (!Board(ownLevel()).DesObjObj(piece.data.key(), piece, removeStr, isSkill, skillid)) {
    piece.data.objState = ObjState::None;
    return false;
  }
  if (LevelManager::levelsType == LevelsType::_5 && piece.data.kind() == kinds::kLastStar) {
    DesS4Obj(row, col);
    return false;
  }
  if (piece.data.isMyObj || piece.data.kind() == kinds::kBasket) {
    // A part of a larger piece hands the hit to the cell that owns it.
    piece.data.objState = ObjState::None;
    const Vec2 anchor = piece.GetPanziObjPos();
    if (Obj* owner = Board(ownLevel()).At(static_cast<int>(anchor.x), static_cast<int>(anchor.y));
        owner && owner != &piece) {
      Board(ownLevel()).DesObjObj(owner->data.key(), *owner, removeStr, isSkill, skillid);
    }
    return false;
  }
  if (const std::string sound =
          DataGameObj::Instance().GetKeyAndType(piece.data.key(), DataGameObjType::s_SoundName);
      !sound.empty()) {
    AudioManage::Play3DME(sound);
  }
  DesObjGame(piece, crushindex, isSkill);
  return true;
}

void RemoveManager::KillObj(Obj& obj) {
  // Twice would hand one object to two cells.
  if (obj.data.objState == ObjState::RemoveOK) return;
  obj.data.objState = ObjState::RemoveOK;
  Board(ownLevel()).ClearCell(obj);
  Board(ownLevel()).removeStr_List.erase(&obj);
  obj.object().SetScale(1);
  ownLevel().poolManager->AddObjStack(obj.object());
}

void RemoveManager::ClearQW(int x, int y) {
  for (int row = x; row < Board(ownLevel()).objArray.rows(); ++row) {
    if (Obj* piece = Board(ownLevel()).At(row, y); piece && piece->data.qw) piece->data.qwTiao = false;
  }
}

}  // namespace tilva::legacy
