// Items the board manager throws onto board cells, the hats' closing sweep and the hand-over of removed
// pieces to the colour collectors.

#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "engine/time/tween.h"
#include "foundation/sound/music_and_sounds.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_flights.h"
#include "legacy_board/core/board_picks.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/piece_objects.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr int kTghThrows = 4;
constexpr float kThrowPace = 0.1f;
constexpr float kNoTargetPause = 0.3f;
constexpr float kRetargetPause = 0.1f;
constexpr float kFirstSweep = 1;
constexpr float kNextSweep = 2;

// A cell holds its row in x and its column in y. The floor object's own position is used where
// there is one; otherwise the computed local position goes through the piece layer's transform to
// become a world position.
Vec2 FloorWorld(LegacyLevel& level, Vec2 cell) {
  const int row = static_cast<int>(cell.x);
  const int col = static_cast<int>(cell.y);
  if (const auto* floor = level.gridGeneration->floorObjArray.Find(row, col); floor && *floor) {
    return (*floor)->object().WorldPosition();
  }
  const Vec2 local = DataManager::GetPositionByRowCol(level, row, col);
  return level.objGeneration->object().WorldTransform().Point(local);
}

/// The "TGH1" throw turns a plain idle piece.
Landing TghLanding() {
  return {[](LegacyLevel&, const Obj& piece) {
            return piece.data.objState == ObjState::None && piece.data.type < 4;
          },
          [](LegacyLevel&, Obj& piece) { piece.changeNTGH(); }, "legacy/tgh_shard"};
}

// Looks up each cell afresh, so a kill earlier in the sweep cannot leave it with a stale pointer.
// Pieces that are not on the board at this moment are passed over.
void SweepE(LegacyLevel& level, ObjGeneration& board) {
  const Size size = level.levelManager->GribVisibleSize;
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      Obj* piece = board.At(row, col);
      if (piece != nullptr && piece->data.kind() == kinds::kHatColour && piece->IsOnBoard())
        level.removeManager->KillObj(*piece);
    }
  }
}

}  // namespace

void ObjGeneration::tghfly(Vec2 world) {
  StartSequence(MaoziSKill(Ulti::GetMaoziObj(ownLevel(), kTghThrows), world));
}

// The targets are picked before the flights start, and a cell can change in the meantime, so
// ThrowLanded tests the piece again on arrival. With no target the sequence keeps asking until the
// board offers one.
Sequence ObjGeneration::MaoziSKill(std::vector<Vec2> targets, Vec2 world) {
  while (targets.empty()) {
    targets = Ulti::GetMaoziObj(ownLevel(), kTghThrows);
    // The pause follows the new pick, so even a successful pick waits 0.3 s before the first
    // throw.
    co_await Seconds(kNoTargetPause);
  }
  const Landing landing = TghLanding();
  SteadyPace pace(kThrowPace);
  for (const Vec2& cell : targets) {
    Object* fly = MakeThrow(world, landing);
    // Without a parent for the flights nothing can be thrown, so the remaining targets are given
    // up and the closing sound is skipped too.
    if (fly == nullptr) co_return;
    moveto(*fly, cell, landing);
    co_await pace.Next();
  }
  AudioManage::Play3DME("magic_double");
}

Object* ObjGeneration::MakeThrow(Vec2 world, const Landing& landing) {
  BoardFlights* flights = ownLevel().boardFlights;
  if (!flights->flyParent) return nullptr;
  Object& fly = SpawnCopy(*flights->flyParent, "throw", flights->flyPrefabNMAOZI);
  fly.SetWorldPosition(world);
  if (Object* image = fly.Find("Img"); image != nullptr && !landing.picture.empty()) {
    if (auto* sprite = image->Get<Sprite>()) sprite->SetPicture(Picture(landing.picture));
  }
  return &fly;
}

// Also serves a throw that is already under way: the flight starts wherever `fly` is now, which
// lets IEmovetoZ send it on to another cell.
void ObjGeneration::moveto(Ref<Object> fly, Vec2 cell, Landing landing) {
  if (!fly) return;
  const Vec2 target = FloorWorld(ownLevel(), cell);
  const Vec2 from = fly->WorldPosition();
  fly->SetWorldPosition(from);
  AudioManage::Play3DME("target_fly");
  const Vec2 middle = (from + target) / 2.f;
  // Moves the middle at right angles to the path by a quarter of the half distance. From (0, 0) to
  // (4, 0) the middle is (2, 0) and the bend (2, 0.5).
  const Vec2 bend{middle.x - (middle.y - from.y) * 0.25f, middle.y + (middle.x - from.x) * 0.25f};
  const int height = ownLevel().levelManager->GribVisibleSize.height;
  // The time depends on the board's height and not on the distance: 9 rows give (1.8 + 0.3) *
  // 0.45, about 0.95 s. SetWinflytime gets the same time in whole milliseconds.
  const float seconds = (static_cast<float>(height) * 0.2f + 0.3f) * 0.45f;
  ownLevel().gameManager->SetWinflytime(static_cast<int>(seconds * 1000));
  AudioManage::Play3DME("coin_appear");
  tween::Path(*fly, {from + Vec2(-0.2f, -1), bend, target}, seconds, tween::PathShape::kCatmullRom)
      .WithEase(Ease::kOutSine)
      .OnComplete({this, [this, fly, cell, target, landing] { ThrowLanded(fly, cell, target, landing); }});
}

// The cell may have been emptied, or its piece changed, during the flight. A piece that still
// suits is changed and the throw destroyed; otherwise the throw stays alive and looks for another
// target.
void ObjGeneration::ThrowLanded(Ref<Object> fly, Vec2 cell, Vec2 target, const Landing& landing) {
  if (!fly) return;
  fly->SetScale(1);
  Obj* piece = At(static_cast<int>(cell.x), static_cast<int>(cell.y));
  if (piece != nullptr && piece->IsOnBoard() && landing.suits(ownLevel(), *piece)) {
    ownLevel().boardEffects->RangeChangeSkillFx_Skill(target);
    AudioManage::Play3DME("magic_self_blast");
    landing.change(ownLevel(), *piece);
    fly->Destroy();
    return;
  }
  StartSequence(IEmovetoZ(fly, landing));
}

// Hands the throw back to moveto, whose landing may lead here again, so the cycle goes on until a
// piece suits or the throw is destroyed.
Sequence ObjGeneration::IEmovetoZ(Ref<Object> fly, Landing landing) {
  while (fly) {
    const Ulti::Positions next = Ulti::GetMaoziObj(ownLevel(), 1);
    if (!next.empty()) {
      moveto(fly, next.front(), landing);
      co_return;
    }
    co_await Seconds(kRetargetPause);
  }
}

void ObjGeneration::closeMaoziAll() {
  ownLevel().pieceObjects->CloseHats(AllMaozi);
  StartSequence(removeAllz());
}

// The sweeps come 1 s and 3 s after the start; the second can take pieces that were not yet on the
// board for the first.
Sequence ObjGeneration::removeAllz() {
  co_await Seconds(kFirstSweep);
  SweepE(ownLevel(), *this);
  co_await Seconds(kNextSweep);
  SweepE(ownLevel(), *this);
  co_await Seconds(kNextSweep);
}

Obj_WJJ* ObjGeneration::clearWJJ(const std::string& key) {
  return ownLevel().pieceObjects->ReserveCollector(ownLevel().gameManager->allwjj, key);
}

// The result tells whether a collector was reserved, not whether something flies: with a collector
// but an empty cell it is still true, though no flight starts.
bool ObjGeneration::WJJfly(const std::string& key, int row, int col) {
  Obj_WJJ* collector = clearWJJ(key);
  if (collector == nullptr) return false;
  if (Obj* piece = At(row, col); piece != nullptr) {
    ownLevel().boardFlights->wjjfly(piece->object().WorldPosition(), key, *collector);
  }
  return true;
}

}  // namespace tilva::legacy
