/*
 * Keeps a hidden tile that a single hit makes visible. Created gives it one hit point, Triggered
 * uses that up, and RedrawJoins shapes the picture by which neighbours are spread too.
 */
#include "board_elements/floors/jelly_block.h"

#include "board/grid/cell.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "engine/time/tween.h"

namespace tilva {
namespace {

constexpr float kSpreadTime = 0.25f;

}  // namespace

JellyBlock::JellyBlock(const PieceKind& kind)
    : BottomBlock(kind), view(sprite->object()), shape_(*view, "jelly", JoinedShape::Diagonals::kLinked) {
  // Just the sprite is switched off. Its object remains as `view`, which shape_ draws on.
  sprite->SetEnabled(false);
  AddPart(*this, "elements/jelly_gloss");
}

void JellyBlock::Created() {
  hp = 1;
  view->SetActive(false);
}

void JellyBlock::Triggered() {
  if (IsSpread()) return;
  // This comes before JellyDisplay, because the joins tell a spread square by its hp.
  hp = 0;
  CountForGoal(*this);
  Retire(*this);
  ShowSplash(position(), material::kPink);
  tween::Fade(view->SetActive(true).SetAlpha(0), 1, kSpreadTime);
  cell()->JellyDisplay();
}

void JellyBlock::RedrawJoins() {
  if (!IsSpread()) return;
  shape_.Draw([&here = *cell()](Vec2i offset) {
    const Cell* square = here.Neighbour(offset);
    return square != nullptr && square->bottom && square->bottom->id == BlockType::nianye &&
           square->bottom->hp <= 0;
  });
}

}  // namespace tilva
