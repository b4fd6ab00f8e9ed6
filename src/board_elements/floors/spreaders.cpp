/*
 * Covers the squares round a broken piece with floor tiles and raises the tiles' goal to match.
 * The bed and the pot take hits in their own ways, but both end by handing a Spreader to the
 * coroutine Spread. For each square in reach, TakesTile decides whether it is fit, and LayTile
 * lays the tile and tells whether the goal has to grow.
 */
#include "board_elements/floors/spreaders.h"

#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/draw/label.h"
#include "engine/time/tween.h"

namespace tilva {
namespace {

constexpr Vec2 kNumberOffset{0, -0.74f};
constexpr float kSproutTime = 0.3f;

/// What a broken piece spreads, over the offsets from -1 to `reach` on both axes.
struct Spreader {
  BlockType source;
  BlockType tile;
  int reach;
};

// A reach of 2 covers offsets -1 to 2, which is 4 by 4 or 16 squares. The pot's reach of 1 covers
// 3 by 3, or 9.
constexpr Spreader kLawn{BlockType::flowerbed, BlockType::grass, 2};
constexpr Spreader kLawn2{BlockType::flowerpotI, BlockType::purplegrass, 1};

// A floor of another kind bars the tile, while one of the same kind does not, since LayTile
// replaces it. An empty square is accepted, but one that holds a mail or hat piece is not.
bool TakesTile(const Cell& square, BlockType tile) {
  if (!square.IsPlayable() || (square.bottom && square.bottom->id != tile)) return false;
  return !square.block || (square.block->id != BlockType::mail && square.block->id != BlockType::hat);
}

/// Returns whether that makes one tile more.
bool LayTile(Cell& square, BlockType type) {
  // Replacing a live tile leaves the number of tiles as it was, so the goal must not grow. A
  // triggered one is already on its way out, so the new tile counts as an addition.
  const bool replaces = square.bottom && !square.bottom->triggered;
  if (replaces) square.bottom->object().Destroy();
  Block& tile = TheBoard().MakePiece(type);
  tile.PlaceAt(square);
  square.SetBottom(&tile);
  tween::Scale(tile.sprite->object().SetScale(0), 1, kSproutTime).WithEase(Ease::kOutBack);
  return !replaces;
}

/// The source is counted last, so that the level is never won between its end and its grass.
Sequence Spread(Spreader spreader, Vec2i coordinate) {
  co_await NextFrame();
  CollectionNode& goals = *TheBoard().collectionNode;
  CollectedTarget* goal = goals.Find(IdOf(spreader.tile));
  if (goal == nullptr) co_return;
  for (int x = -1; x <= spreader.reach; ++x) {
    for (int y = -1; y <= spreader.reach; ++y) {
      Cell* square = TheBoard().cellMatrix->Find(coordinate + Vec2i{x, y});
      if (square == nullptr || !TakesTile(*square, spreader.tile)) continue;
      if (LayTile(*square, spreader.tile)) goal->SetCount(goal->count + 1);
      goal->DisplayTargetCount();
    }
  }
  goals.TakeAndShow(IdOf(spreader.source));
}

}  // namespace

FlowerBedBlock::FlowerBedBlock(const PieceKind& kind)
    : LargeObstacle(kind), hpText(AddNumber(sprite->object(), kNumberOffset, 0.4f)) {}

void FlowerBedBlock::Init() {
  LargeObstacle::Init();
  // The number shows hp, so it is written after the base class has set itself up.
  UpdateText();
}

void FlowerBedBlock::Triggered() {
  if (hp <= 0) return;
  PlayAnyTake("cupboard_plate_", 2);
  if (--hp == 0) {
    Collapse(material::kLeaf);
    // Spread runs on the board's object and holds its own copy of the coordinate, so it does not
    // depend on the bed, which has just collapsed.
    return RunAsWork(TheBoard().object(), Spread(kLawn, coordinate));
  }
  ShowChips(Centre(), material::kPink);
  ShowStage(*this);
  UpdateText();
  Animate("FlowerBed");
}

void FlowerBedBlock::UpdateText() { hpText->SetNumber(hp); }

FlowerPotIBlock::FlowerPotIBlock(const PieceKind& kind) : Collectible(kind, material::kLilac) {}

void FlowerPotIBlock::OnCrack() { PlayAudio("bush_flower_clear"); }

void FlowerPotIBlock::OnBreak() {
  PlayAnyTake("flower_break_", 2);
  RunAsWork(TheBoard().object(), Spread(kLawn2, coordinate));
}

}  // namespace tilva
