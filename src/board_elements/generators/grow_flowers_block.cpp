/*
 * Sows grass into the bottom layer of random squares, driven by the hit and throw cycle of the
 * base class. Each tile is put on the board at once but hidden, while a picture flies to its
 * square; the landing callback then reveals it.
 */
#include "board_elements/generators/grow_flowers_block.h"

#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/sounds.h"
#include "board_elements/floors/grass_block.h"
#include "board_elements/generators/thrown_item.h"
#include "engine/core/log.h"

namespace tilva {
namespace {

constexpr float kAtOnce = 0.001f;
constexpr GeneratorBlock::Style kGrower{
    .hit_states = {"Block_Plant_General0", "Block_Plant_General2", "Block_Plant_General"},
    .closing_state = "magic_hat_state_",
    .wind_up_time = kAtOnce,
    .throw_time = kAtOnce,
    .recovery_time = kAtOnce};

/// Unlike other grass, it counts for each of its two hits.
constexpr PieceKind kSownGrass{.type = BlockType::grass,
                               .family = PieceFamily::kUnderLayer,
                               .art = "elements/grass_2",
                               .hit_points = 2,
                               .priority = 3,
                               .multiple_collection = true,
                               .make = Make<GrassBlock>};

// A square with an ordinary piece still qualifies, because the grass goes beneath it.
bool TakesGrass(const Cell& square) {
  if (!square.IsPlayable() || square.top || square.bottom) return false;
  return !square.block || square.block->As<GeneratorBlock>() == nullptr;
}

}  // namespace

GrowFlowersBlock::GrowFlowersBlock(const PieceKind& kind) : GeneratorBlock(kind, kGrower) {}

GeneratorTarget& GrowFlowersBlock::Target() const { return BoardWide<GrassTarget>(); }

int GrowFlowersBlock::Throw(int count) {
  std::vector<Cell*> free = masterCellMatrix->cells();
  std::erase_if(free, [](const Cell* square) { return !TakesGrass(*square); });
  PlayAnyTake("magic_hat_state_", 2);
  int sown = 0;
  // Running out of squares cuts the throw short: with a count of 3 and two free squares, two tiles
  // are sown and 4 units returned.
  for (; sown < count && !free.empty(); ++sown) Sow(DrawSquare(free));
  return sown * kSownGrass.hit_points;
}

void GrowFlowersBlock::Sow(Cell& square) {
  Block& tile = TheBoard().MakePiece(kSownGrass);
  tile.PlaceAt(square);
  // Filled before the flight starts, so that TakesGrass turns this square down for another throw
  // in the meantime.
  square.SetBottom(&tile);
  SetInFlight(tile, true);
  LobItem(kSownGrass.art, position(), square, {&tile, [&tile] { SetInFlight(tile, false); }});
}

// Does not close the grower. Its hit points have not been refilled at this stage, so they stay at
// 0 and further hits are ignored.
void GrowFlowersBlock::OnExhausted() { LogDebug("发草失败"); }

}  // namespace tilva
