/*
 * Supplies what pieces that stay in place do with level records, hits and removal. Obstacles and
 * under-layers read their hit points from a record's `form` and write them back the same way, but
 * only when they cover one square.
 */
#include "board/pieces/resting_blocks.h"

#include "board/grid/cell.h"
#include "board/pieces/basic_block.h"
#include "board/records/level_data.h"

namespace tilva {
namespace {

void TakeFormAsHitPoints(Block& piece, const BlockDtat& record) {
  // A larger piece keeps the hit points it has, since its `form` is not read as a count.
  if (piece.setSize != Vec2i{1, 1}) return;
  piece.setHP = record.form;
  piece.Init();
}

}  // namespace

void FixedBlock::ApplyRecord(const BlockDtat& record) { TakeFormAsHitPoints(*this, record); }

BlockDtat FixedBlock::Record() const {
  BlockDtat record = Block::Record();
  if (setSize == Vec2i{1, 1}) record.form = setHP;
  return record;
}

void TopBlock::Init() {
  Block::Init();
  generate = false;
}

void TopBlock::TriggerToDestroy() {
  for (int hits = hp; hits > 0; --hits) Triggered();
}

void TopBlock::Destroy() {
  AddWork();
  triggered = destroy = true;
  // Looked up before `DestroyNow`, after which only this local pointer is used.
  Cell* square = cell();
  object().DestroyNow();
  if (square && square->block && square->block->IsColour()) square->block->As<BasicBlock>()->MoveEnd(false);
}

void BottomBlock::Init() {
  Block::Init();
  generate = false;
}

void BottomBlock::ApplyRecord(const BlockDtat& record) { TakeFormAsHitPoints(*this, record); }

BlockDtat BottomBlock::Record() const {
  BlockDtat record = Block::Record();
  if (setSize == Vec2i{1, 1}) record.form = setHP;
  return record;
}

void BottomBlock::Destroy() {
  triggered = destroy = true;
  object().Destroy();
}

}  // namespace tilva
