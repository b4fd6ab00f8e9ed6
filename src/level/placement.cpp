#include "level/placement.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board_elements/colour_boxes/lamp_block.h"
#include "effects/base/object_pools.h"
#include "level/piece_catalogue.h"

namespace tilva {
namespace {

/// A rectangle of squares that grows from its anchor by `growth` on each axis.
struct Extent {
  Vec2i size{0, 0};
  Vec2i growth{1, 1};
};

/// `form` is 1 right, 2 left, 3 up or 4 down; one below 3 lies, to the right unless it is 2, and any other
/// stands, upward unless it is 4, as `StepOfDirection` reads it.
Extent LineOf(int length, int form) {
  return {form < 3 ? Vec2i{length, 1} : Vec2i{1, length}, {form == 2 ? -1 : 1, form == 4 ? -1 : 1}};
}

Extent ExtentOf(const PieceKind& kind, const BlockDtat& record) {
  // Whatever a file says, nothing longer than this could fit.
  const auto bounded = [](int length) { return std::clamp(length, 0, kMaxRows + 1); };
  switch (kind.shape) {
    case PieceShape::kDrill:
      return LineOf(2, record.form);
    case PieceShape::kLine:
      // A length of 0 is the machine alone.
      return record.l < 0 ? Extent{} : LineOf(bounded(record.l) + 1, record.form);
    case PieceShape::kCurtain:
      return record.w < 1 || record.h < 1 ? Extent{}
                                          : Extent{{bounded(record.w), bounded(record.h)}, {1, -1}};
    case PieceShape::kBox:
      break;
  }
  return {kind.size};
}

/// The squares of the footprint; none unless all of them can take the piece.
std::vector<Cell*> SquaresFor(const CellMatrix& grid, const PieceKind& kind, const BlockDtat& record) {
  const Cell* anchor = grid.Find({record.x, record.y});
  if (!anchor || !anchor->IsPlayable() || anchor->IsOccupied()) return {};
  std::vector<Cell*> squares;
  for (const Vec2i& at : FootprintOf(record)) {
    Cell* square = grid.Find(at);
    // A box may reach over holes.
    if (!square || (kind.shape != PieceShape::kBox && !square->IsPlayable())) return {};
    squares.push_back(square);
  }
  return squares;
}

/// False when something busy is in the way. Under-layers and single covers replace even that.
bool ClearTheWay(const std::vector<Cell*>& squares, const PieceKind& kind) {
  const bool yields = kind.layer() == LayerType::Normal || kind.shape == PieceShape::kCurtain;
  for (Cell* square : squares) {
    Block* old = square->Slot(kind.layer());
    if (!old) continue;
    if (yields && (old->triggered || old->working > 0)) return false;
    old->Trigger();
    old->object().DestroyNow();
  }
  return true;
}

void PutInto(Cell& square, Block& piece) {
  switch (piece.layerType) {
    case LayerType::Normal:
      square.AddBlock(&piece);
      break;
    case LayerType::Bottom:
      square.SetBottom(&piece);
      break;
    case LayerType::Top:
      square.SetTop(&piece);
      break;
  }
}

ObjectPools::Pieces* PoolOf(int id) {
  ObjectPools* pools = ObjectPools::self;
  if (!pools) return nullptr;
  switch (static_cast<BlockType>(id)) {
    case BlockType::red:
      return &pools->redBlock;
    case BlockType::green:
      return &pools->greenBlock;
    case BlockType::blue:
      return &pools->blueBlock;
    case BlockType::yellow:
      return &pools->yellowBlock;
    case BlockType::purple:
      return &pools->purpleBlock;
    default:
      return nullptr;
  }
}

/// A free piece of the pool, made ready again; or a new one, which joins the pool.
Block& PooledPiece(Developer& board, const PieceKind& kind, ObjectPools::Pieces& pool) {
  for (const Ref<Block>& free : pool) {
    if (!free || free->object().IsActive()) continue;
    Block& piece = *free;
    // Made ahead and never placed, or placed before: either way it wakes as a new piece does, to fall.
    piece.ResetUse();
    piece.ResetAwake();
    return piece;
  }
  Block& piece = board.MakePiece(kind);
  const auto empty = std::ranges::find(pool, nullptr);
  if (empty != pool.end()) {
    *empty = &piece;
  } else {
    pool.emplace_back(&piece);
  }
  return piece;
}

}  // namespace

std::vector<Vec2i> FootprintOf(const BlockDtat& record) {
  const PieceKind* kind = FindKind(record.id);
  if (!kind || record.x < 0 || record.x >= kMaxColumns || record.y < 0 || record.y >= kMaxRows) return {};
  const Extent extent = ExtentOf(*kind, record);
  std::vector<Vec2i> squares;
  for (int y = 0; y < extent.size.y; ++y) {
    for (int x = 0; x < extent.size.x; ++x)
      squares.push_back(Vec2i{record.x, record.y} + extent.growth * Vec2i{x, y});
  }
  return squares;
}

Block* CreateBlock(Developer& board, const BlockDtat& record, Placement placement) {
  const PieceKind* kind = board.KindOf(record.id);
  if (!kind) return nullptr;
  const std::vector<Cell*> squares = SquaresFor(*board.cellMatrix, *kind, record);
  if (squares.empty() || !ClearTheWay(squares, *kind)) return nullptr;

  ObjectPools::Pieces* pool = placement.editor ? PoolOf(record.id) : nullptr;
  Block& piece = pool ? PooledPiece(board, *kind, *pool) : board.MakePiece(*kind);
  piece.size = piece.setSize = ExtentOf(*kind, record).size;
  piece.PlaceAt(*squares.front());
  for (Cell* square : squares) PutInto(*square, piece);
  piece.form = record.form;
  piece.ApplyRecord(record);
  if (!placement.editor) return &piece;

  if (auto* lamp = piece.As<LampBlock>()) lamp->SetFrom(record.form);
  // Large pieces draw themselves as they update.
  const bool large = kind->shape == PieceShape::kBox && kind->size != Vec2i{1, 1};
  piece.SetEnabled(large);
  piece.object().SetActive(true);
  return &piece;
}

}  // namespace tilva
