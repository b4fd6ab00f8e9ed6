/*
 * Paints darkness in world space round and over the grid: four strips outside it, then one quad
 * for each square that is not lit. With no grid the whole view goes dark.
 */
#include "board/grid/board_shade.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "engine/draw/camera.h"
#include "engine/draw/painter.h"

namespace tilva {

BoardShade::BoardShade(float darkness) { SetColor(Color::Hex(0x04122e, darkness)); }

void BoardShade::Draw(Painter& painter) {
  painter.UseWorldSpace();
  const auto darken = [&painter](Vec2 min, Vec2 max) {
    if (const Rect rect{min, max}; !rect.empty()) painter.Quad(nullptr, rect);
  };
  const Rect view = ViewRect();
  const CellMatrix* grid = TheBoard().cellMatrix;
  if (!grid) {
    darken(view.min, view.max);
    return;
  }
  // Positions are centres, so half a unit outwards from the first and last squares gives the
  // board's corners.
  const Rect board{grid->cells().front()->position() - .5f, grid->cells().back()->position() + .5f};
  // Only these two strips take the full width, so none overlap and darken twice.
  darken(view.min, {view.max.x, board.min.y});
  darken({view.min.x, board.max.y}, view.max);
  darken({view.min.x, board.min.y}, {board.min.x, board.max.y});
  darken({board.max.x, board.min.y}, {view.max.x, board.max.y});
  for (const Cell* square : grid->cells()) {
    if (!square->IsLit()) darken(square->position() - .5f, square->position() + .5f);
  }
}

}  // namespace tilva
