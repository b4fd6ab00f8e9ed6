/*
 * Keeps a square's three layers and its generator settings. Each change of a layer moves on the
 * shared count of fall changes, by which resting pieces learn to look below them again. `AddBlock`
 * also raises `cellBlockChange`, while `SetTop` and `SetBottom` may redraw joins over the whole
 * grid.
 */
#include "board/grid/cell.h"

#include "board/developer.h"
#include "board/grid/cell_matrix.h"
#include "board/specials/skill_blocks.h"
#include "engine/time/random.h"

namespace tilva {

// The world position is read once, here, so the object must be placed before the cell is added to
// it. On a grid 9 wide, {2, 3} gets id 29.
Cell::Cell(CellMatrix& grid, Vec2i at)
    : coordinate(at), id(at.y * grid.size.x + at.x), grid_(grid), position_(object().WorldPosition()) {
  FallsMayHaveChanged();
}

// Pieces that rested on it must look again.
Cell::~Cell() { FallsMayHaveChanged(); }

void Cell::OnDestroy() { FallsMayHaveChanged(); }

Cell* Cell::Neighbour(Vec2i offset) const { return grid_.Find(coordinate + offset); }

bool Cell::CellMatrixEdgeDetection(Vec2i at) const { return grid_.CellMatrixEdgeDetection(at); }

const Ref<Block>& Cell::Slot(LayerType layer) const {
  if (layer == LayerType::Normal) return block;
  return layer == LayerType::Top ? top : bottom;
}

void Cell::SetSlot(LayerType layer, Block* piece) {
  (layer == LayerType::Normal ? block : layer == LayerType::Top ? top : bottom) = piece;
  FallsMayHaveChanged();
}

void Cell::AddBlock(Block* piece) {
  block = piece;
  FallsMayHaveChanged();
  cellBlockChange();
}

void Cell::SetTop(Block* cover, bool honey) {
  top = cover;
  FallsMayHaveChanged();
  // An emptied slot has no id to test, so whoever clears honey passes the flag to get the
  // remaining joins redrawn.
  if (honey || (cover && cover->id == BlockType::honey)) HoneyDisplay();
}

void Cell::SetBottom(Block* under, bool jelly) {
  bottom = under;
  FallsMayHaveChanged();
  if (jelly || (under && under->id == BlockType::nianye)) JellyDisplay();
}

void Cell::HoneyDisplay() {
  for (const Cell* square : grid_.cells()) {
    if (square->top) square->top->RedrawJoins();
  }
}

void Cell::JellyDisplay() {
  for (const Cell* square : grid_.cells()) {
    if (square->bottom) square->bottom->RedrawJoins();
  }
}

void Cell::SetGenerator(bool fix, bool limited, int kind_id, int count) {
  isFixedGenerate = fix;
  isfixedTargetCount = limited;
  fixedGenerateType = kind_id;
  // Zero or less leaves both counts as they were.
  if (count > 0) fixedCount = originFixedCount = count;
}

void Cell::Down() {
  Developer& board = TheBoard();
  const int brush = board.editorSelectedId;
  if (brush < 0 || brush >= std::ssize(board.blocks) || !IsSpecialId(board.blocks[brush]->id())) return;
  if (!IsPlayable() || IsOccupied()) return;
  if (block) {
    // Only an idle, unprotected colour piece is painted over. It is destroyed at once, so the slot
    // reads as empty before the new piece is made.
    const bool paintable = block->IsColour() && block->id != BlockType::purple;
    if (!paintable || block->triggered || block->working > 0 || block->protect) return;
    block->object().DestroyNow();
  }
  Block& piece = board.ReplacePiece(*this, board.blocks[brush]->type);
  if (auto* rocket = piece.As<RocketBlock>()) rocket->Initialize(RulesRandom().Int(0, 2) == 1);
}

}  // namespace tilva
