// How a piece falls, lands, jumps and moves to another cell.

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_anim_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr float kLandingCheckDelay = 0.15f;
constexpr float kTriggerDelay = 0.3f;
constexpr float kJumpWait = 0.2f;
constexpr int kJumpWaits = 20;
/// Rows from the bottom at which a fish of level type 4 is collected.
constexpr int kFishRows = 1;

bool HasCover(LegacyLevel& level, int row, int col) { return level.topGeneration->At(row, col) != nullptr; }

}  // namespace

bool Obj::FindAllDropPath() {
  if (!data.drop || data.buildNotDrop || data.objState != ObjState::None) {
    return false;
  }
  LegacyLevel& level = ownLevel();
  ObjGeneration* board = level.objGeneration;
  const GridGeneration* grid = level.gridGeneration;
  const int row = data.row();
  const int col = data.col();
  if (HasCover(level, row, col) || board->At(row, col) != this) return false;
  // Straight down over empty tiles and the holes that let pieces through; never past a spawn hole.
  int landing = -1;
  std::vector<PathPoint> path;
  for (int below = row - 1; below >= 0; --below) {
    if (board->At(below, col) != nullptr || HasCover(level, below, col)) break;
    if (!grid->CheckFloorNull(below, col)) {
      landing = below;
    } else if (!grid->CheckFloorIs_MoveDown(below, col)) {
      break;
    }
    path.push_back({static_cast<float>(below), static_cast<float>(col), 0});
  }
  if (landing < 0) return false;
  while (!path.empty() && static_cast<int>(path.back().x) != landing) path.pop_back();
  dropPath = std::move(path);
  board->ClearCell(*this);
  board->objArray.at(landing, col) = this;
  data.pos = {static_cast<float>(landing), static_cast<float>(col)};
  return true;
}

void Obj::DropPath(bool isNew) {
  data.qwTiao = false;
  if (data.objState == ObjState::Drop || data.objState == ObjState::ReMoveIng ||
      data.objState == ObjState::WaitRemove || data.buildNotDrop || dropPath.empty()) {
    return;
  }
  if (!animManager || IsGone()) return;
  std::vector<Vec2> points;
  float distance = 0;
  for (const PathPoint& point : dropPath) {
    const Vec2 position =
        DataManager::GetPositionByRowCol(ownLevel(), static_cast<int>(point.x), static_cast<int>(point.y));
    if (!points.empty() && static_cast<int>(position.x) != static_cast<int>(points.back().x)) {
      distance += DataManager::gridSize;
    }
    points.push_back(position);
  }
  distance += glm::distance(object().LocalPosition(), points.back());
  dropPath.clear();
  data.objState = ObjState::Drop;
  animManager->DropAnim_Path(std::move(points), distance, isNew);
}

void Obj::DropEnd() {
  const LevelManager* level = ownLevel().levelManager;
  if (LevelManager::levelsType == LevelsType::_4 && data.kind() == kinds::kFish) {
    TriggerH();
    return;
  }
  if ((data.kind() == kinds::kAnchor && level->isXN) || (data.kind() == kinds::kFrog && level->isNQW)) {
    TriggerXN();
    return;
  }
  if (!object().IsActiveInScene()) return;
  landingCheck = true;
  StartSequence(AfterLanding());
}

Sequence Obj::AfterLanding() {
  co_await Seconds(kLandingCheckDelay);
  landingCheck = false;
  // A piece that has moved on meanwhile is looked at where it comes to rest.
  if (!StandsInItsCell() || data.objState != ObjState::None) co_return;
  if (!ownLevel().removeManager->CheckObj(*this)) ownLevel().dropManager->StartDetectDrop(false);
}

void Obj::TriggerH() {
  if (LevelManager::levelsType != LevelsType::_4 || data.kind() != kinds::kFish) return;
  if (data.row() <= kFishRows) ownLevel().removeManager->DesHObj(data.row(), data.col());
}

void Obj::TriggerXN() {
  const int row = data.row();
  const int col = data.col();
  const ObjGeneration* board = ownLevel().objGeneration;
  const GridGeneration* grid = ownLevel().gridGeneration;
  if (!StandsInItsCell()) return;
  bool collected = row == 0;
  if (!collected) {
    const FloorObj* below = grid->floorObjArray.at(row - 1, col);
    collected = below != nullptr && below->floor.kind == kinds::kSpawnHole;
  }
  if (!collected) {
    collected = true;
    for (int r = row - 1; r >= 0; --r) collected = collected && board->At(r, col) == nullptr;
  }
  if (!collected) return;
  const std::string key = data.key();
  ownLevel().objGeneration->FxRemoveObjEspecially(key, object().LocalPosition());
  ownLevel().removeManager->DesXNObj(row, col, key);
}

Sequence Obj::Later(float seconds, void (Obj::*step)()) {
  co_await Seconds(seconds);
  (this->*step)();
}

void Obj::TriggerHIe() { StartSequence(Later(kTriggerDelay, &Obj::TriggerH)); }
void Obj::TriggerXNIe() { StartSequence(Later(kTriggerDelay, &Obj::TriggerXN)); }

void Obj::QWTiao() {
  // One jump at a time: a jumper still waiting for the piece above it is not asked again.
  if (!jumping) StartSequence(Jump());
}

Sequence Obj::Jump() {
  jumping = true;
  co_await TryJump();
  jumping = false;
}

Sequence Obj::TryJump() {
  data.qwTiao = false;
  const LevelManager* level = ownLevel().levelManager;
  // One jump at a time.
  if (data.objState == ObjState::MoveIng) co_return;
  const int top = level->GribVisibleSize.height - 1;
  if (data.row() >= top) co_return;
  if (const Obj* above = ownLevel().objGeneration->At(data.row() + 1, data.col());
      above && !above->data.drop) {
    co_return;
  }
  for (int waits = 0;; ++waits) {
    // A jumper taken off the board meanwhile stays off it.
    if (!StandsInItsCell()) co_return;
    Obj* above = ownLevel().objGeneration->At(data.row() + 1, data.col());
    // A piece that has just landed is looked at first.
    // Nor does a jumper pass another, or jump while it is being passed.
    if (above != nullptr && above->data.objState == ObjState::None && !above->landingCheck &&
        !above->jumping && data.objState == ObjState::None) {
      const Vec2 mine = CellPosition();
      MoveToQW(above->CellPosition());
      above->MoveToqw2(mine);
      ownLevel().objGeneration->SwapCandyPosition(*this, *above);
      // Both are on the move until they reach their new cells, and are then looked at as any piece at rest:
      // a line that the jump makes would otherwise stand on the settled board, with nothing to take it.
      const Ref<Obj> passed = above;
      data.objState = above->data.objState = ObjState::MoveIng;
      co_await Seconds(ObjAnimManager::kJumpSeconds);
      for (Obj* piece : {this, passed.get()}) {
        if (piece == nullptr) continue;
        if (piece->data.objState != ObjState::MoveIng && piece->data.objState != ObjState::None) continue;
        piece->data.objState = ObjState::None;
        if (piece->StandsInItsCell()) ownLevel().removeManager->CheckObj(*piece);
      }
      co_return;
    }
    if (waits == kJumpWaits) co_return;
    co_await Seconds(kJumpWait);
  }
}

void Obj::MoveTo(Vec2 position) {
  if (animManager) animManager->MoveTo(position);
}

void Obj::MoveToqw2(Vec2 position) {
  if (animManager) animManager->MoveToqw2(position);
}

void Obj::MoveToQW(Vec2 position) {
  if (animManager) animManager->MoveToQw(position);
}

void Obj::ObjDeviationAnim_HV(Vec2 dir, int i) {
  if (!data.drop || HasCover(ownLevel(), data.row(), data.col()) || !animManager) return;
  animManager->ObjDeviationAnim_hv(dir, i);
}

void Obj::ObjDeviationAnim(Vec2 point) {
  if (animManager) animManager->ObjDeviationAnim(point);
}

void Obj::SetBackAnimation(Obj& other) {
  if (animManager) animManager->Exchange(other.CellPosition(), CellPosition());
}

void Obj::CloseShuffleAnim(Vec2 position) {
  if (animManager) animManager->CloseShuffleAnim(position);
}

void Obj::Close_Shake() {
  if (animManager) animManager->Close_Shake();
}

void Obj::PlaySkillC_ShakcAnim() {
  if (animManager) animManager->PlaySkillC_ShakcAnim();
}

}  // namespace tilva::legacy
