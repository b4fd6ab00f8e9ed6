// The end of a removed piece, and the collected items that leave the board.

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/geometry/board_geometry.h"
#include "legacy_board/geometry/pool_manager.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"

namespace tilva::legacy {
namespace {

constexpr float kShrinkSeconds = 0.4f;

ObjGeneration& Board() { return *ObjGeneration::instance; }

SkillType BoxSpecial(const std::string& letter) {
  if (letter == "A") return SkillType::H_SKILL;
  if (letter == "B") return SkillType::V_SKILL;
  if (letter == "C") return SkillType::X_SKILL;
  if (letter == "D") return SkillType::T_SKILL;
  if (letter == "E") return SkillType::C_SKILL;
  const int r = Ulti::RandomInt(1, 100);
  if (r < 20) return SkillType::V_SKILL;
  if (r < 40) return SkillType::H_SKILL;
  if (r < 60) return SkillType::X_SKILL;
  if (r < 80) return SkillType::L_SKILL;
  return SkillType::C_SKILL;
}

/// Takes a piece off the board: a special back to the pool at once, any other after it has shrunk.
void TakeOff(Obj& piece) {
  piece.data.objState = ObjState::RemoveOK;
  Board().ClearCell(piece);
  Board().removeStr_List.erase(&piece);
  if (piece.data.skillType != SkillType::None) {
    PoolManager::instance->AddObjStack(piece.object());
    return;
  }
  tween::Scale(piece.object(), 0, kShrinkSeconds);
  piece.object().Destroy(kShrinkSeconds);
}

}  // namespace

void RemoveManager::DesObjGame(Obj& piece, int crushindex, SkillType isSkill) {
  if (piece.data.objState == ObjState::RemoveOK) return;
  const int row = piece.data.row();
  const int col = piece.data.col();
  if (LevelManager::instance && LevelManager::instance->isNQW) ClearQW(row, col);
  (void)isSkill;
  RenwuNewFly(piece, crushindex);
  if (piece.data.key == "MFG1") {
    // Its row and column go as one wave.
    const auto marked_row = Ulti::RemoveState(Ulti::getObjforList(Ulti::GetObjLittleH_Skill_Pos(row, col)));
    const auto marked_col = Ulti::RemoveState(Ulti::getObjforList(Ulti::GetObjLittleV_Skill_Pos(row, col)));
    std::vector<Obj*> wave;
    for (Obj* member : marked_row) {
      if (member != &piece) wave.push_back(member);
    }
    for (Obj* member : marked_col) {
      if (member != &piece && std::ranges::find(wave, member) == wave.end()) wave.push_back(member);
    }
    SetDownAffect(wave);
    for (Obj* member : wave) member->data.objState = ObjState::ReMoveIng;
    AddRemobeDes();
  }
  if (!piece.data.can_Des) {
    piece.data.objState = ObjState::None;
    return;
  }
  if (piece.data.key != "NFD2") {
    TakeOff(piece);
    return;
  }
  piece.data.key = "A";
  piece.data.b_ByGroundRemove = false;
  piece.data.b_Change = true;
  piece.ChangeToSkill(BoxSpecial(piece.fdconfig), true, 1, false, false);
  piece.SkillTime = Ulti::gethaomiao();
}

void RemoveManager::RenwuNewFly(Obj& piece, int crushindex) {
  FlyGeneration* flights = FlyGeneration::instance;
  const GameUI* screen = GameUI::instance;
  if (flights == nullptr || screen == nullptr) return;
  if (screen->bwinsendskill && !screen->isSkip) {
    flights->NewFlyObj(LevelManager::levelsType, piece.GetImgPostion(), {}, "", nullptr, &piece, crushindex);
    return;
  }
  if (crushindex == -1 || !LevelManager::checkNew()) return;
  const std::string key = piece.data.clearkey;
  // A lock that wants the piece takes it; a collector's flight is the collector's.
  if (TopGeneration::instance) TopGeneration::instance->topflytop(key, piece.data.row(), piece.data.col());
  // Walk a copy: a flight can change the list.
  const auto goals = screen->newtargetObjList;
  for (const Ref<TargetItem>& goal : goals) {
    if (!goal || goal->key != key || (goal->numberint <= 0 && key != "NGB")) continue;
    // A card object flies its own card.
    if (OpenBoardCard(piece, goal.get())) return;
    const Obj* standing = Board().At(piece.data.row(), piece.data.col());
    if (standing == nullptr) return;
    flights->NewFlyObj(LevelManager::levelsType, standing->GetImgPostion(), {}, key, goal.get(), &piece,
                       crushindex);
  }
}

void RemoveManager::DesCollectObj(int row, int col) {
  if (!GridGeneration::instance) return;
  CollectObj* item = GridGeneration::instance->collectArray.at(row, col);
  if (item == nullptr) return;
  AudioManage::Play3DME("obj_animal_out");
  for (const Vec2i& cell : item->GetPosList()) {
    if (auto* slot = GridGeneration::instance->collectArray.Find(cell.x, cell.y);
        slot && slot->get() == item) {
      *slot = nullptr;
    }
  }
  item->object().Destroy();
}

void RemoveManager::DesHObj(int row, int col) {
  Obj* fish = Board().At(row, col);
  if (fish == nullptr || fish->data.key != "H") return;
  AudioManage::Play3DME("obj_waffle_collect");
  TakeOff(*fish);
  if (DropManager::instance) DropManager::instance->StartDetectDrop(false);
}

void RemoveManager::DesJObj(int row, int col) {
  Obj* cherry = Board().At(row, col);
  if (cherry == nullptr || cherry->data.key != "J") return;
  AudioManage::Play3DME("obj_cherry_out");
  if (FlyGeneration* flights = FlyGeneration::instance) {
    flights->NewFlyObj(LevelsType::_3, cherry->GetImgPostion(), {}, "", nullptr, nullptr, 0);
  }
  TakeOff(*cherry);
}

void RemoveManager::DesXNObj(int row, int col, const std::string& key) {
  Obj* piece = Board().At(row, col);
  if (piece == nullptr || piece->data.key != key) return;
  AudioManage::Play3DME("qecrush");
  TakeOff(*piece);
  if (DropManager::instance) DropManager::instance->StartDetectDrop(false);
}

}  // namespace tilva::legacy
