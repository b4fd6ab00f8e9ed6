#include "legacy_board/core/top_generation.h"
#include "legacy_board/core/spawn.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "foundation/util/strings.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"

namespace tilva::legacy {
namespace {

constexpr int kTopOrder = 0;
constexpr float kBreakSeconds = 2;

std::string TopText(const std::string& key, DataGameTopType column) {
  const auto& table = DataGameTop::Instance();
  return table.HasRow(key) ? table.GetKeyAndType(key, column) : std::string();
}

constexpr Vec2i kSides[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};

}  // namespace

bool TopFlag(const std::string& key, int column) {
  return TopText(key, static_cast<DataGameTopType>(column)) == "1";
}

void TopObj::InitTopObj(int row, int col, const std::string& key) {
  top.Position = {row, col};
  object().SetName(fmt::format("{}_{}_{}", key, row, col));
  object().SetLocalPosition(DataManager::GetPositionByRowCol(row, col));
  RefreshKeyImg(key);
}

void TopObj::RefreshKeyImg(const std::string& key) {
  top.Key = key;
  top.type = DataGameTop::Instance().GetKeyAndType_Int(key, DataGameTopType::type);
  Object* picture = object().Find("Img");
  if (picture == nullptr) {
    picture = &AddSprite(object(), "Img", {}).object();
    picture->SetScale(DataManager::gridSize);
    SetOrderLayer(kTopOrder);
  }
  picture->Get<Sprite>()->SetPicture(MyResources::instance->GetTopImg(top.type));
}

void TopObj::SetOrderLayer(int order) {
  if (Object* picture = object().Find("Img")) picture->SetSorting(Layer::kTop, order);
}

TopObj* TopGeneration::At(int row, int col) const {
  const Ref<TopObj>* cover = TopObjArray.Find(row, col);
  return cover != nullptr ? cover->get() : nullptr;
}

void TopGeneration::Init() {
  const LevelManager& level = *LevelManager::instance;
  ListNSUOXA.clear();
  TopObjArray = Grid<Ref<TopObj>>(level.GribVisibleSize.height, level.GribVisibleSize.width);
  std::vector<Ref<TopObj>> heads;
  for (int row = 0; row < TopObjArray.rows(); ++row) {
    for (int col = 0; col < TopObjArray.columns(); ++col) {
      if (GridGeneration::instance && !GridGeneration::instance->CheckFloorNull(row, col)) {
        TopInstantiate(row, col, heads);
      }
    }
  }
  RefreshTopData();
}

void TopGeneration::TopInstantiate(int row, int col, std::vector<Ref<TopObj>>& heads) {
  const std::string key = LevelManager::GetTopKey_0(row, col);
  if (key == "N") return;
  TopObj& cover = TopParent->AddChild("top").Add<TopObj>();
  TopObjArray.at(row, col) = cover;
  cover.InitTopObj(row, col, key);
  if (key == "CL1") heads.emplace_back(cover);
  if (Contains(key, "NSUOX")) ListNSUOXA.emplace_back(cover);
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
    if (cover->top.Key == "CL1") return cover;
  }
  return nullptr;
}

void TopGeneration::DesTopObj(const std::vector<TopObj*>& topObjs, const std::string& removeStr, bool) {
  // A hit can break covers further down the list.
  std::vector<Ref<TopObj>> covers(topObjs.begin(), topObjs.end());
  for (const Ref<TopObj>& cover : covers) {
    if (!cover) continue;
    const std::string key = cover->top.Key;
    if (Contains(key, "NSUO")) continue;
    if (Contains(key, "CL")) {
      // Curtains lose their segments through the curtain effect.
      TopObj* head = RemoveChuangLian(cover->top.Position.x, cover->top.Position.y);
      if (head != nullptr && Remember(*head, removeStr)) RefreshTopData();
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
  ObjGeneration* board = ObjGeneration::instance;
  if (Obj* piece = board ? board->At(row, col) : nullptr; piece && piece->data.key == "NJD") {
    piece->data.jdremovetime = Ulti::gethaomiao();
  }
  if (!removeStr.empty()) {
    if (!Remember(*cover, removeStr)) return;
    RefreshTopData();
  }
  const std::string key = cover->top.Key;
  if (Contains(key, "NSUO")) {
    // A lock without its letter takes the goal report and nothing more.
    if (key.size() <= std::string_view("NSUOX").size()) return;
    --cover->clearcount;
    return;
  }
  if (const std::string sound = TopText(key, DataGameTopType::s_SoundName); !sound.empty()) {
    AudioManage::Play3DME(sound);
  }
  if (const std::string next = TopText(key, DataGameTopType::s_NextLevel); !next.empty()) {
    cover->RefreshKeyImg(next);
    return;
  }
  if (key == "B1" || key == "B" || key == "NHTOP") {
    if (const Template& effect = MyResources::instance->GetTop_Anim(cover->top.type)) {
      SpawnCopy(*TopParent, "cover break", effect)
          .SetLocalPosition(DataManager::GetPositionByRowCol(row, col))
          .Destroy(kBreakSeconds);
    }
  }
  AudioManage::Play3DME("obj_jelly");
  removeStr_List.erase(cover);
  cover->object().Destroy();
  TopObjArray.at(row, col) = nullptr;
  if (Obj* piece = board ? board->At(row, col) : nullptr) {
    // A freed cherry leaves the board on a cherry level.
    if (LevelManager::levelsType == LevelsType::_3 && piece->data.key == "J" && RemoveManager::instance) {
      RemoveManager::instance->DesJObj(row, col);
      RefreshTopData();
      return;
    }
    piece->data.objState = ObjState::None;
    piece->data.drop = DataGameObj::Instance().GetKeyAndType(piece->data.key, DataGameObjType::b_Drop) == "1";
    if (RemoveManager::instance) RemoveManager::instance->CheckObj(*piece);
  }
  RefreshTopData();
}

}  // namespace tilva::legacy
