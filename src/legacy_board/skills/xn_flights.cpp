// The flights that an emptied potion rack sends: new "NXN" pieces on the board, and its goal.

#include "engine/core/object.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/target_choice.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"

namespace tilva::legacy {
namespace {

constexpr int kPotionFlights = 3;
// Pieces with a higher type are not turned into "NXN".
constexpr int kHighestColourType = 5;

// Answers null alike for a missing grid, a cell without an entry and an empty entry, so callers
// need one test.
FloorObj* FloorAt(Vec2 cell) {
  if (!GridGeneration::instance) return nullptr;
  const auto* floor =
      GridGeneration::instance->floorObjArray.Find(static_cast<int>(cell.x), static_cast<int>(cell.y));
  return floor != nullptr && *floor ? floor->get() : nullptr;
}

}  // namespace

// Sends up to three flights, fewer when the targets run out, and then one more to the goal. The
// goal's flight doesn't depend on how many pieces found a target.
void SkillManager::XNFlyTOp() {
  FlyGeneration* flights = FlyGeneration::instance;
  const Vec2 start = object().WorldPosition();
  for (int i = 0; i < kPotionFlights && flights != nullptr && flights->flyParent; ++i) {
    const Vec2 target = Ulti::GetListTopObj();
    if (target == Ulti::kNoTarget) break;
    // `moveto` would destroy a flight to a cell without a floor, so none is spawned. The turn is
    // still used up.
    if (FloorAt(target) == nullptr) continue;
    Object& fly = SpawnCopy(*flights->flyParent, "potion", flights->flyPrefab);
    moveto(fly, start, target);
  }
  const GameUI* screen = GameUI::instance;
  if (screen == nullptr || flights == nullptr) return;
  // Only the first "NNW" goal with something left to collect gets a flight.
  for (const Ref<TargetItem>& goal : screen->newtargetObjList) {
    if (goal && goal->numberint > 0 && goal->key == "NNW") {
      flights->NewFlyObj(LevelManager::levelsType, start, {}, "NNW", goal.get(), nullptr, 0);
      return;
    }
  }
}

// Flies one leg and, on landing, either changes the piece there or calls itself for another cell.
// It owns the end of the flight: the object is destroyed on a change, when no target is left, or
// when the cell has no floor.
void SkillManager::moveto(Ref<Object> fly, Vec2 startPos, Vec2 cell) {
  FloorObj* floor = FloorAt(cell);
  if (!fly || floor == nullptr) {
    if (fly) fly->Destroy();
    return;
  }
  fly->SetWorldPosition(startPos);
  const Vec2 target = floor->object().WorldPosition();
  AudioManage::Play3DME("target_fly");
  const Vec2 middle = (startPos + target) / 2.f;
  // Pushes the middle of the path sideways by a quarter of the half-way offset, turned by 90
  // degrees. From (0, 0) to (4, 0) the middle is (2, 0) and the bend is (2, 0.5).
  const Vec2 bend{middle.x - 0.25f * (middle.y - startPos.y), middle.y + 0.25f * (middle.x - startPos.x)};
  const int rows = LevelManager::instance ? LevelManager::instance->GribVisibleSize.height : 0;
  // The time depends on the board's rows and not on the distance: 10 rows give (2 + 0.3) * 0.45,
  // about 1.04 s, and no level manager gives about 0.14 s.
  const float seconds = (static_cast<float>(rows) * 0.2f + 0.3f) * 0.45f;
  if (GameUI::instance) GameUI::instance->SetWinflytime(static_cast<int>(seconds * 1000));
  AudioManage::Play3DME("madness_collect_fly");
  tween::Path(*fly, {bend, target}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kOutSine)
      .OnComplete({this, [this, fly, cell, target] {
                     if (!fly) return;
                     fly->SetScale(1);
                     const int row = static_cast<int>(cell.x);
                     const int col = static_cast<int>(cell.y);
                     // The cell's entry is reset whichever way the landing ends, and before
                     // another target is asked for.
                     if (XNArray.Contains(row, col)) XNArray.at(row, col) = false;
                     AudioManage::Play3DME("rw0");
                     Obj* piece = ObjGeneration::instance ? ObjGeneration::instance->At(row, col) : nullptr;
                     // The board may have changed during the flight, so the piece is judged on
                     // landing: it must be on the board, of a colour type, not yet "NXN" and in no
                     // other state.
                     if (piece != nullptr && piece->IsOnBoard() && piece->data.type <= kHighestColourType &&
                         piece->data.key != "NXN" && piece->data.objState == ObjState::None) {
                       if (FxGeneration::instance) FxGeneration::instance->RangeChangeSkillFx_Skill(target);
                       piece->changeXN();
                       fly->Destroy();
                       return;
                     }
                     // It flies on to another cell, or goes when none is left.
                     const Vec2 next = Ulti::GetListTopObj();
                     if (next == Ulti::kNoTarget) {
                       fly->Destroy();
                       return;
                     }
                     // The same object goes on from where it stands, and the new leg takes its
                     // full time again.
                     moveto(fly, fly->WorldPosition(), next);
                   }});
}

}  // namespace tilva::legacy
