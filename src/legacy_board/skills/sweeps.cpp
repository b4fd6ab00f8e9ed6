// The board-wide sweeps: the pieces that change at every move, the closing of the card objects, and the
// flights that turn plain pieces into "NXN".
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/board_objects.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"

namespace tilva::legacy {
namespace {

/// A timed piece turns back when its change is older than this at a move.
constexpr double kTimedPieceMs = 5000;
constexpr double kTimedPieceReset = -20000;
constexpr float kCardBurstSeconds = 2;
constexpr int kXNFlights = 3;
/// An XN flight takes (rows × 0.2 + 0.3) × 0.45 s.
constexpr float kXNSecondsPerRow = 0.2f;
constexpr float kXNSecondsBase = 0.3f;
constexpr float kXNSecondsShare = 0.45f;
constexpr float kXNBend = 0.25f;

/// Every piece of the board, rows from the bottom, each from the left, as a list that survives removals.
std::vector<Ref<Obj>> BoardPieces(const LegacyLevel& level) {
  std::vector<Ref<Obj>> pieces;
  const ObjGeneration* board = level.objGeneration;
  for (int row = 0; row < board->objArray.rows(); ++row) {
    for (int col = 0; col < board->objArray.columns(); ++col) {
      if (Obj* piece = board->At(row, col)) pieces.emplace_back(piece);
    }
  }
  return pieces;
}

/// The burst of a card object that leaves the board, and its piece gone at once.
void BurstOff(LegacyLevel& level, Obj& piece) {
  const Vec2 at = DataManager::GetPositionByRowCol(level, piece.data.row(), piece.data.col());
  const Vec2 world = level.objGeneration->object().WorldTransform().Point(at);
  ShowEffect(level, level.myResources->GetObj_Anim(MyResources::kCardBurst), world, false, kCardBurstSeconds);
  level.removeManager->KillObj(piece);
}

Vec2i WholeCell(Vec2 cell) { return {static_cast<int>(cell.x), static_cast<int>(cell.y)}; }

}  // namespace

void SkillManager::ChangeHDJ() {
  for (const Ref<Obj>& piece : BoardPieces(ownLevel())) {
    if (piece &&
        (piece->data.kind() == kinds::kOpenBowTieBox || piece->data.kind() == kinds::kShutBowTieBox) &&
        piece->Carried<Obj_HDJ>()) {
      piece->Carried<Obj_HDJ>()->MoveChange();
    }
  }
}

void SkillManager::ChangeDL() {
  for (const Ref<Obj>& piece : BoardPieces(ownLevel())) {
    if (!piece || piece->data.kind() != kinds::kShutBowTie) continue;
    const double now = Ulti::gethaomiao();
    const double old = piece->dltime;
    piece->dltime = kTimedPieceReset;
    if (now - old <= kTimedPieceMs) continue;
    // Back to the open kind, with its own type and picture. Keeping the shut type with picture 133 would
    // draw the red drill of the colour collector on an open bow tie: the open bow tie is picture 134, as its
    // goal shows it.
    piece->RefreshKeyImg("NDL1");
  }
}

void SkillManager::CloseAllEmail() {
  for (const Ref<Obj>& piece : BoardPieces(ownLevel())) {
    if (piece && piece->data.kind() == kinds::kMail && piece->Carried<Obj_EScript>()) {
      piece->Carried<Obj_EScript>()->closestate();
    }
  }
}

void SkillManager::CloseAllGT() {
  for (const Ref<Obj>& piece : BoardPieces(ownLevel())) {
    if (piece && piece->data.kind() == kinds::kGift && piece->Carried<obj_GT>()) BurstOff(ownLevel(), *piece);
  }
  ownLevel().dropManager->StartDetectDrop(false);
}

void SkillManager::CloseAllFEID() {
  for (const Ref<Obj>& piece : BoardPieces(ownLevel())) {
    if (piece && piece->data.kind() == kinds::kUfo && piece->Carried<ob_feid>()) BurstOff(ownLevel(), *piece);
  }
  // It asks for no refill: the board fills at the next request from elsewhere.
}

void SkillManager::XNFlyTOp() {
  const Vec2 start = object().WorldPosition();
  FlyGeneration* flights = ownLevel().flyGeneration;
  for (int flight = 0; flight < kXNFlights; ++flight) {
    const Vec2 target = Ulti::GetListTopObj(ownLevel());
    if (target.x < 0) break;
    const Vec2i cell = WholeCell(target);
    const bool floor = ownLevel().gridGeneration->floorObjArray.Find(cell.x, cell.y) &&
                       *ownLevel().gridGeneration->floorObjArray.Find(cell.x, cell.y);
    if (!floor || !flights->flyParent) {
      XNArray.at(cell.x, cell.y) = false;
      continue;
    }
    Object& copy = SpawnCopy(*flights->flyParent, kXNFlightName, flights->flyPrefab);
    moveto(copy, start, cell);
  }
  for (const Ref<GoalItem>& goal : ownLevel().boardScreen->Goals()) {
    if (!goal || goal->numberint <= 0 || PieceKind(goal->key) != kinds::kPotion) continue;
    flights->NewFlyObj(LevelManager::levelsType, start, {}, "NNW", goal.get(), nullptr, 0);
    break;
  }
}

float SkillManager::XNFlightSeconds() const {
  const int rows = ownLevel().levelManager->GribVisibleSize.height;
  return (static_cast<float>(rows) * kXNSecondsPerRow + kXNSecondsBase) * kXNSecondsShare;
}

void SkillManager::moveto(Object& flyTr, Vec2 startPos, Vec2i target) {
  flyTr.SetWorldPosition(startPos);
  Vec2 goal = DataManager::GetPositionByRowCol(ownLevel(), target.x, target.y);
  if (const auto* floor = ownLevel().gridGeneration->floorObjArray.Find(target.x, target.y);
      floor && *floor) {
    goal = (*floor)->object().WorldPosition();
  }
  AudioManage::Play3DME("target_fly");
  const Vec2 middle = (startPos + goal) / 2.f;
  const Vec2 bend{middle.x - kXNBend * (middle.y - startPos.y), middle.y + kXNBend * (middle.x - startPos.x)};
  const float seconds = XNFlightSeconds();
  ownLevel().gameManager->SetWinflytime(static_cast<int>(seconds * 1000));
  AudioManage::Play3DME("madness_collect_fly");
  const Ref<Object> flight = flyTr;
  tween::Path(flyTr, {bend, goal}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kOutSine)
      .OnComplete({this, [this, flight, target, goal] { XNFlightLanded(flight, target, goal); }});
}

void SkillManager::XNFlightLanded(Ref<Object> flight, Vec2i target, Vec2 goal) {
  if (!flight) return;
  flight->SetScale(1);
  if (XNArray.Contains(target.x, target.y)) XNArray.at(target.x, target.y) = false;
  AudioManage::Play3DME("rw0");
  Obj* piece = ownLevel().objGeneration->At(target.x, target.y);
  if (piece != nullptr && piece->data.type <= 5 && piece->data.kind() != kinds::kAnchor &&
      piece->data.objState == ObjState::None) {
    ownLevel().fxGeneration->RangeChangeSkillFx_Skill(goal);
    piece->changeXN();
    flight->Destroy();
    return;
  }
  // What it was bound for has changed: it flies on to another cell, the whole way again.
  const Vec2 next = Ulti::GetListTopObj(ownLevel());
  if (next.x < 0) {
    flight->Destroy();
    return;
  }
  moveto(*flight, flight->WorldPosition(), WholeCell(next));
}

}  // namespace tilva::legacy
