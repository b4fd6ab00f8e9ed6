/*
 * Joins neighbouring pieces of the same kind and layer into one drawn shape. Each piece finds its
 * fellows through the board's squares rather than through stored links, so a piece that arrives or
 * leaves has the squares around it redrawn.
 */
#include "board_elements/layers/layered_block.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/records/level_data.h"
#include "board_elements/common/piece_view.h"
#include "engine/draw/label.h"

namespace tilva {
namespace {

constexpr Vec2 kLayerNumberOffset{0.28f, 0.28f};

}  // namespace

LayeredBlock::LayeredBlock(const PieceKind& kind, std::string_view ground)
    : Obstacle(kind), shape_(object(), ground, JoinedShape::Diagonals::kApart) {
  // Above the ground of its neighbours too.
  sprite->object().SetSorting(Layer::kNormal, 1);
}

void LayeredBlock::ApplyRecord(const BlockDtat& record) {
  // Set before the redraw, because Fellow compares layers and would otherwise join the piece to
  // the wrong neighbours.
  layer = record.l;
  RedrawNeighbourhood();
  if (!TheBoard().editor) return;
  Label& number = AddNumber(object(), kLayerNumberOffset, 0.4f);
  number.SetNumber(layer);
  number.object().SetSorting(Layer::kNormal, 2);
}

BlockDtat LayeredBlock::Record() const {
  BlockDtat record = Block::Record();
  record.l = layer;
  return record;
}

void LayeredBlock::Destroy() {
  Obstacle::Destroy();
  // Comes after the removal, so that the neighbours are drawn from what is left on the board.
  RedrawNeighbourhood();
}

LayeredBlock* LayeredBlock::Fellow(Vec2i offset) const {
  const Cell* square = cell()->Neighbour(offset);
  // Equal ids mean the same kind of piece, which is why the cast below is used without a null
  // check.
  if (square == nullptr || !square->block || square->block->id != id) return nullptr;
  LayeredBlock* other = square->block->As<LayeredBlock>();
  return other->layer == layer ? other : nullptr;
}

void LayeredBlock::RedrawNeighbourhood() {
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      LayeredBlock* piece = Fellow({x, y});
      if (piece != nullptr)
        piece->shape_.Draw([piece](Vec2i offset) { return piece->Fellow(offset) != nullptr; });
    }
  }
}

}  // namespace tilva
