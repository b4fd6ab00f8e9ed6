/*
 * Claims as many random plain pieces as there are templates, then replaces one of them each time
 * `timer` reaches `setTime`. `Delivery` fills `skills` and `blocks` to equal length, and `index`
 * walks through both together. The lock taken at the start is given back by `End`, which
 * `OnUpdate` calls after the last entry.
 */
#include "board/specials/delivery_skill.h"

#include <algorithm>

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/pieces/block.h"
#include "board/pieces/piece_kind.h"
#include "board/specials/skill_blocks.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"

namespace tilva {
namespace {

/// Only these colours are turned: purple pieces feed too many goals to be taken.
constexpr int kHighestTurnedId = 4;

std::vector<Block*> Candidates(const CellMatrix& grid) {
  std::vector<Block*> found;
  for (Cell* square : grid.cells()) {
    if (!Developer::IsBlock(*square)) continue;
    Block& piece = *square->block;
    if (piece.id <= kHighestTurnedId && !piece.triggered && !piece.protect) found.push_back(&piece);
  }
  return found;
}

}  // namespace

void DeliverySkill::Delivery(std::vector<int> templates) {
  if (IsEnabled()) return;
  SetEnabled(true);
  Developer& board = TheBoard();
  board.AddProtect();
  std::ranges::sort(templates);
  skills = std::move(templates);
  index = 0;
  timer = 0;
  blocks.clear();

  std::vector<Block*> candidates = board.cellMatrix ? Candidates(*board.cellMatrix) : std::vector<Block*>();
  // Three templates with two candidates deliver nothing at all. An empty list must end here too,
  // since `OnUpdate` reads `blocks[index]` without a check.
  if (candidates.size() < skills.size() || skills.empty()) return End();
  for (std::size_t pick = 0; pick < skills.size(); ++pick) {
    const int chosen = RulesRandom().Int(0, static_cast<int>(candidates.size()));
    Block& piece = *candidates[chosen];
    // Taking the pick out of the list keeps one piece from being chosen for two templates.
    candidates.erase(candidates.begin() + chosen);
    piece.Protect(true);
    piece.Trigger();
    piece.AddWork();
    piece.SetEnabled(false);
    blocks.emplace_back(&piece);
  }
}

void DeliverySkill::End() {
  Cancel();
  Developer& board = TheBoard();
  board.RemoveProtect();
}

void DeliverySkill::Cancel() {
  SetEnabled(false);
  index = 0;
}

void DeliverySkill::CreateBlock(Vec2i at, int template_index) {
  Developer& board = TheBoard();
  Cell* square = board.cellMatrix ? board.cellMatrix->Find(at) : nullptr;
  if (!square || template_index < 0 || template_index >= std::ssize(board.blocks)) return;
  Block& piece = board.MakePiece(*board.blocks[template_index]);
  // The upper bound is left out of the draw, so it gives 0 or 1, and 1 makes the rocket vertical.
  if (auto* rocket = piece.As<RocketBlock>()) rocket->Initialize(RulesRandom().Int(0, 2) == 1);
  // `at` is a copy, so it stays good although the piece that it was read from is destroyed here.
  if (square->block) square->block->object().DestroyNow();
  square->cellBlockChange();
  piece.PlaceAt(*square);
  square->AddBlock(&piece);
}

void DeliverySkill::OnUpdate() {
  timer += DeltaTime();
  if (timer < setTime) return;
  // Starting again from zero means that a long frame delivers one piece, not several.
  timer = 0;
  const Block* target = blocks[index];
  // A piece that has gone meanwhile is skipped, its special piece with it.
  if (target) CreateBlock(target->coordinate, skills[index]);
  if (index + 1 >= std::ssize(skills)) return End();
  ++index;
}

}  // namespace tilva
