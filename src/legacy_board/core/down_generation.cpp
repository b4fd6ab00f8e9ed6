/*
 * Builds the layer of objects under the pieces and wears them down hit by hit. Init fills the grid
 * from the level's keys, and later calls either reuse the object in a cell or have Make create it,
 * so a cell holds one object at a time. The table row of an object's key decides its picture, its
 * sound and its next stage, and DesDownObj moves the object along that chain until no key follows.
 * The spreading layer comes in through Affect, where a new object can be placed without a picture
 * and shown later.
 */
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/spawn.h"

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/sound/music_and_sounds.h"
#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kDownOrder = -10;
constexpr double kFreshObjectMs = 200;
constexpr float kSmallGoalScale = 0.6f;
constexpr float kAnimationSeconds = 2;

}  // namespace

std::string DownText(const std::string& key, DataGameDownType column) {
  const auto& table = DataGameDown::Instance();
  return table.HasRow(key) ? table.GetKeyAndType(key, column) : std::string();
}

void DownObj::InitDown(int row, int col, const std::string& key, double crushtime) {
  down.Key = key;
  down.kind = UnderKind(key);
  down.Position = {row, col};
  down.crushtime = crushtime;
  down.Type = DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::type);
  down.clearkey = DownText(key, DataGameDownType::clearkey);
  // This kind starts as already shown, so a later ShowAffect on it returns at once and books no
  // goal.
  down.isAffectShow = down.kind == kinds::kSpreadingJelly;
  object().SetName(fmt::format("{}_{}_{}", key, row, col));
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
  RefreshKeyImg(key);
  if (down.kind == kinds::kShortGrass) object().SetScale(kSmallGoalScale);
}

void DownObj::InitAffect(int row, int col, const std::string& key) {
  // Replacing the whole struct also sets `isAffectShow` back to false, which lets the next
  // ShowAffect count this object.
  down = Down{.Key = key, .kind = UnderKind(key), .Position = {row, col}};
  object().SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col));
}

// The flag guards the goals: a second call for the same object returns before it reports anything.
void DownObj::ShowAffect() {
  if (down.isAffectShow) return;
  BoardScreen& screen = *ownLevel().boardScreen;
  const Vec2 at = object().WorldPosition();
  if (LevelManager::levelsType == LevelsType::_1) screen.RefreshTargetNumber_FlyEnd(at, "");
  screen.RefreshTargetNumber_FlyEnd(at, "NDD1");
  down.isAffectShow = true;
  RefreshKeyImg(down.Key);
}

void DownObj::RefreshKeyImg(const std::string& key) {
  down.Key = key;
  down.kind = UnderKind(key);
  down.Type = DataGameDown::Instance().GetKeyAndType_Int(key, DataGameDownType::type);
  Object* picture = object().Find("Img");
  // The picture node is made on the first call and reused afterwards, so a change of stage just
  // swaps the image.
  if (picture == nullptr) {
    picture = &AddSprite(object(), "Img", {}).object();
    picture->SetScale(DataManager::gridSize);
    SetOrerinLayer(kDownOrder);
  }
  picture->Get<Sprite>()->SetPicture(ownLevel().myResources->GetDownImg(down.Type));
}

void DownObj::SetOrerinLayer(int order) {
  if (Object* picture = object().Find("Img")) picture->SetSorting(Layer::kBottom, order);
}

void DownGeneration::Init() {
  const LevelManager& level = *ownLevel().levelManager;
  downArray = Grid<Ref<DownObj>>(level.GribVisibleSize.height, level.GribVisibleSize.width);
  for (int row = 0; row < downArray.rows(); ++row) {
    for (int col = 0; col < downArray.columns(); ++col) {
      const std::string key = ownLevel().levelManager->GetDownKey_0(row, col);
      if (UnderKind(key) != kinds::kNoUnder) initDown(row, col, key, 0);
    }
  }
}

DownObj& DownGeneration::Make(int row, int col) {
  DownObj& made = downParent->AddChild("down").Add<DownObj>();
  // The level has to be shared before the caller runs InitDown or InitAffect, since both work
  // through ownLevel.
  made.ShareLevel(*this);
  downArray.at(row, col) = made;
  return made;
}

void DownGeneration::initDown(int row, int col, const std::string& key, double crushtime) {
  DownObj* existing = downArray.at(row, col);
  (existing ? *existing : Make(row, col)).InitDown(row, col, key, crushtime);
}

// False covers several cases: no object in the cell, a hit that came too early, and an object that
// took the hit but stays.
bool DownGeneration::DesDownObj(int row, int col) {
  Ref<DownObj>* slot = downArray.Find(row, col);
  if (slot == nullptr || !*slot) return false;
  DownObj& object_ = **slot;
  const double now = Ulti::gethaomiao();
  // An object stamped at 1000 ms ignores a hit at 1150 and takes one at 1200. The stamp 0, which
  // Init gives, switches this grace time off.
  if (object_.down.crushtime != 0 && now - object_.down.crushtime < kFreshObjectMs) return false;
  // Key and kind are copied because RefreshKeyImg below overwrites both; the rest of the hit goes
  // by the stage that was struck.
  const std::string key = object_.down.Key;
  const ObjKind kind = object_.down.kind;
  if (!DownText(key, DataGameDownType::s_Anim).empty()) {
    if (const Template& effect = ownLevel().myResources->GetDown_Anim(object_.down.Type)) {
      // The effect is a child of the layer and not of the object, so it plays on when the object
      // itself is destroyed below.
      SpawnCopy(*downParent, "down removal", effect)
          .SetLocalPosition(DataManager::GetPositionByRowCol(ownLevel(), row, col))
          .Destroy(kAnimationSeconds);
    }
  }
  if (kind == kinds::kLastGrass || kind == kinds::kShortGrass) {
    ownLevel().boardScreen->RefreshTargetNumber_FlyEnd(object_.object().WorldPosition(), key);
  }
  if (const std::string sound = DownText(key, DataGameDownType::s_SoundName); !sound.empty()) {
    AudioManage::Play3DME(sound);
  }
  if (DataGameDown::Instance().Flag(key, DataGameDownType::b_RemoveByObj)) {
    const std::string next = DownText(key, DataGameDownType::s_NextLevelKey);
    if (next.empty()) {
      object_.object().Destroy();
      *slot = nullptr;
      return true;
    }
    object_.RefreshKeyImg(next);
  }
  if (kind == kinds::kSpreadingJelly) object_.ShowAffect();
  return false;
}

void DownGeneration::Affect(int row, int col, const std::string& key, bool isShowAffect) {
  DownObj* existing = downArray.at(row, col);
  // Spreading again onto a cell that already has this key keeps the object and its shown state, so
  // its goal is not counted twice.
  if (existing != nullptr && existing->down.Key == key) {
    if (isShowAffect) existing->ShowAffect();
    return;
  }
  DownObj& target = existing ? *existing : Make(row, col);
  target.InitAffect(row, col, key);
  if (isShowAffect) target.ShowAffect();
}

}  // namespace tilva::legacy
