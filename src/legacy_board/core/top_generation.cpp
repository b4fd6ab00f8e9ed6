// The cover layer of the older board: its covers laid from the level, the hits that break or thin them,
// and the pieces they free.

#include "legacy_board/core/top_generation.h"

#include <algorithm>

#include "engine/core/object.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_flights.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/curtain.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr float kBreakSeconds = 2;
constexpr float kEspeciallySeconds = 0.8f;

std::string TopText(const std::string& key, DataGameTopType column) {
  const auto& table = DataGameTop::Instance();
  return table.HasRow(key) ? table.GetKeyAndType(key, column) : std::string();
}

bool Drops(const std::string& piece_key) {
  return DataGameObj::Instance().Flag(piece_key, DataGameObjType::b_Drop);
}

constexpr Vec2i kSides[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

Obj* PieceAt(const LegacyLevel& level, int row, int col) {
  ObjGeneration* board = level.objGeneration;
  return board ? board->At(row, col) : nullptr;
}

}  // namespace

bool TopFlag(const std::string& key, int column) {
  return DataGameTop::Instance().Flag(key, static_cast<DataGameTopType>(column));
}

Obj* FreePieceUnder(const LegacyLevel& level, int row, int col) {
  Obj* piece = PieceAt(level, row, col);
  if (piece != nullptr) piece->data.drop = Drops(piece->data.key());
  return piece;
}

TopObj* TopGeneration::At(int row, int col) const {
  const Ref<TopObj>* cover = TopObjArray.Find(row, col);
  return cover != nullptr ? cover->get() : nullptr;
}

void TopGeneration::Init() {
  const LevelManager& level = *ownLevel().levelManager;
  ListNSUOXA.clear();
  TopObjArray = Grid<Ref<TopObj>>(level.GribVisibleSize.height, level.GribVisibleSize.width);
  std::vector<Ref<TopObj>> heads;
  for (int row = 0; row < TopObjArray.rows(); ++row) {
    for (int col = 0; col < TopObjArray.columns(); ++col) {
      if (!ownLevel().gridGeneration->CheckFloorNull(row, col)) {
        TopInstantiate(row, col, heads);
      }
    }
  }
  for (const Ref<TopObj>& head : heads) {
    const Vec2i cell = head->top.Position;
    std::vector<Ref<TopObj>> segments;
    for (int row = cell.x - 1; row >= 0; --row) {
      TopObj* segment = At(row, cell.y);
      if (segment == nullptr || !segment->top.kind.Is(Family::Curtain)) break;
      segments.emplace_back(*segment);
    }
    head->InitChuangLian(1 + static_cast<int>(segments.size()), segments);
  }
  RefreshTopData();
}

void TopGeneration::TopInstantiate(int row, int col, std::vector<Ref<TopObj>>& heads) {
  const std::string key = ownLevel().levelManager->GetTopKey_0(row, col);
  if (CoverKind(key) == kinds::kNoCover) return;
  TopObj& cover = TopParent->AddChild("top").Add<TopObj>();
  cover.ShareLevel(*this);
  TopObjArray.at(row, col) = cover;
  cover.InitTopObj(row, col, key);
  if (cover.top.kind == kinds::kCurtainHead) heads.emplace_back(cover);
  if (cover.top.kind.Is(Family::Lock)) ListNSUOXA.emplace_back(cover);
}

void TopGeneration::RefreshTopData() {
  top_Data = Grid<char>(TopObjArray.rows(), TopObjArray.columns());
  for (int row = 0; row < TopObjArray.rows(); ++row) {
    for (int col = 0; col < TopObjArray.columns(); ++col) {
      const TopObj* cover = At(row, col);
      if (cover == nullptr ||
          !TopFlag(cover->top.Key, static_cast<int>(DataGameTopType::b_RemoveByGroundSkill))) {
        continue;
      }
      for (const Vec2i& side : kSides) {
        if (TopObjArray.Contains(row + side.x, col + side.y) && At(row + side.x, col + side.y) == nullptr) {
          top_Data.at(row + side.x, col + side.y) = 1;
        }
      }
    }
  }
}

std::vector<TopObj*> TopGeneration::IsTopGround(int row, int col) const {
  std::vector<TopObj*> covers;
  if (!top_Data.Contains(row, col) || top_Data.at(row, col) == 0) return covers;
  for (const Vec2i& side : kSides) {
    TopObj* cover = At(row + side.x, col + side.y);
    if (cover && TopFlag(cover->top.Key, static_cast<int>(DataGameTopType::b_RemoveByGroundSkill))) {
      covers.push_back(cover);
    }
  }
  return covers;
}

bool TopGeneration::Remember(const TopObj& cover, const std::string& removeStr) {
  auto& seen = removeStr_List[&cover];
  if (std::ranges::find(seen, removeStr) != seen.end()) return false;
  seen.push_back(removeStr);
  return true;
}

TopObj* TopGeneration::RemoveChuangLian(int row, int col) const {
  for (int r = row; TopObjArray.Contains(r, col); ++r) {
    TopObj* cover = At(r, col);
    if (cover == nullptr) return nullptr;
    if (cover->top.kind == kinds::kCurtainHead) return cover;
  }
  return nullptr;
}

TopObj* TopGeneration::clearTopSuo(const std::string& key) const {
  for (const Ref<TopObj>& lock : ListNSUOXA) {
    if (lock && lock->clearkey == key && lock->clearcount > 0) return lock.get();
  }
  return nullptr;
}

void TopGeneration::topflytop(const std::string& key, int row, int col) {
  TopObj* lock = clearTopSuo(key);
  if (lock == nullptr) return;
  // Only a piece that is there can fly.
  const Obj* piece = PieceAt(ownLevel(), row, col);
  if (piece == nullptr) return;
  ownLevel().boardFlights->topflytop(piece->object().LocalPosition(), key, *lock);
}

void TopGeneration::InitNext() {
  for (int row = 0; row < TopObjArray.rows(); ++row) {
    for (int col = 0; col < TopObjArray.columns(); ++col) {
      if (TopObj* cover = At(row, col)) cover->Next();
    }
  }
}

void TopGeneration::FxRemoveTopEspecially(const Template& game, Vec2 pos) {
  if (!game) return;
  SpawnCopy(*TopParent, "cover effect", game).SetLocalPosition(pos).Destroy(kEspeciallySeconds);
}

void TopGeneration::DesTopObj(const std::vector<TopObj*>& topObjs, const std::string& removeStr, bool) {
  // A hit can break covers further down the list.
  std::vector<Ref<TopObj>> covers(topObjs.begin(), topObjs.end());
  for (const Ref<TopObj>& cover : covers) {
    if (!cover) continue;
    if (cover->top.kind.IsLock()) continue;
    if (cover->top.kind.Is(Family::Curtain)) {
      TopObj* head = RemoveChuangLian(cover->top.Position.x, cover->top.Position.y);
      if (head != nullptr && Remember(*head, removeStr)) {
        head->SubChuangLian();
        RefreshTopData();
      }
      continue;
    }
    if (Remember(*cover, removeStr)) {
      RefreshTopData();
      DesTopObj(cover->top.Position.x, cover->top.Position.y, "", false);
    }
  }
}

void TopGeneration::DesTopObj(int row, int col, const std::string& removeStr, bool) {
  TopObj* cover = At(row, col);
  if (cover == nullptr) return;
  if (Obj* piece = PieceAt(ownLevel(), row, col); piece && piece->data.kind() == kinds::kJelly) {
    piece->data.jdremovetime = Ulti::gethaomiao();
  }
  const std::string key = cover->top.Key;
  const ObjKind kind = cover->top.kind;
  if (kind.Is(Family::Curtain) && CurtainTakesHit(*cover, row, col, removeStr)) return;
  if (!removeStr.empty()) {
    if (!Remember(*cover, removeStr)) return;
    RefreshTopData();
  }
  ownLevel().boardScreen->RefreshTargetNumber_FlyEnd(cover->object().LocalPosition(), key);
  if (kind.IsLock()) {
    CountLockDown(*cover);
    return;
  }
  if (const std::string sound = TopText(key, DataGameTopType::s_SoundName); !sound.empty()) {
    AudioManage::Play3DME(sound);
  }
  if (const std::string next = TopText(key, DataGameTopType::s_NextLevel); !next.empty()) {
    cover->RefreshKeyImg(next);
    return;
  }
  BreakCover(*cover, key, row, col);
}

bool TopGeneration::CurtainTakesHit(TopObj& cover, int row, int col, const std::string& removeStr) {
  // A curtain gives up its parts from the bottom, one a wave, however it is hit. One rig draws it whole,
  // posed only by how many parts are left: a part taken from its middle would leave a free cell drawn as
  // covered, and a head taken before its parts would take the rig with it and leave parts that nothing draws
  // and that no hit beside them reaches again, for a side hit finds its curtain by its head.
  TopObj* head = RemoveChuangLian(row, col);
  Fx_ChuangLian* taking = head ? head->Curtain() : nullptr;
  if (!taking || taking->IsTaking(cover)) return false;
  if (removeStr.empty() || Remember(*head, removeStr)) {
    head->SubChuangLian();
    RefreshTopData();
  }
  return true;
}

void TopGeneration::CountLockDown(TopObj& cover) {
  // A lock without its letter would open every lock of the board, whatever their letters: it takes the
  // report and nothing more.
  if (cover.clearkey.empty()) return;
  // The hit counts the cell itself down. A cell of a block that has no count of its own is at 0 already,
  // so the hit opens every lock of its letter.
  --cover.clearcount;
  cover.setNumber(cover.clearcount);
  cover.removeall();
}

void TopGeneration::BreakCover(TopObj& cover, const std::string& key, int row, int col) {
  if (const ObjKind kind = CoverKind(key); kind.Is(Family::Honey) || kind == kinds::kTileCover) {
    const BoardEffects* effects = ownLevel().boardEffects;
    const Template& effect = ownLevel().myResources->GetTop_Anim(cover.top.type);
    if (effect && effects->fxParent) {
      SpawnCopy(*effects->fxParent, "cover break", effect)
          .SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col))
          .Destroy(kBreakSeconds);
    }
  }
  AudioManage::Play3DME("obj_jelly");
  removeStr_List.erase(&cover);
  cover.object().Destroy();
  TopObjArray.at(row, col) = nullptr;
  if (Obj* piece = PieceAt(ownLevel(), row, col)) {
    if (LevelManager::levelsType == LevelsType::_3 && piece->data.kind() == kinds::kShell) {
      ownLevel().removeManager->DesJObj(row, col);
    } else {
      piece->data.objState = ObjState::None;
    }
    // The piece under it may have gone with a "J".
    if (Obj* freed = FreePieceUnder(ownLevel(), row, col)) {
      ownLevel().removeManager->CheckObj(*freed);
    }
  }
  RefreshTopData();
}

}  // namespace tilva::legacy
