/*
 * Gives obstacles their hit points and lets large ones fill several squares. A large obstacle is
 * anchored at its bottom left square and reaches right and up. Collapse shows the debris, retires
 * the piece and then has Destroy free its squares.
 */
#include "board_elements/common/obstacle.h"

#include "board/grid/cell.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"

namespace tilva {
namespace {

// From the middle of the anchor square to the middle of the whole: 0.5 for two squares, 1 for
// three.
Vec2 CentreOffset(Vec2i size) { return Vec2(size - 1) / 2.f; }

}  // namespace

Obstacle::Obstacle(const PieceKind& kind) : FixedBlock(kind) { AddAnimator(*this); }

void Obstacle::Init() {
  FixedBlock::Init();
  hp = setHP;
}

void Obstacle::TriggerToDestroy() { HitUntilBroken(*this); }

LargeObstacle::LargeObstacle(const PieceKind& kind, std::string_view body) : Obstacle(kind) {
  sprite->object().SetLocalPosition(CentreOffset(kind.size));
  if (!body.empty()) sprite->SetPicture(body);
}

void LargeObstacle::Destroy() {
  Trigger();
  destroy = true;
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      Cell* square = cell()->Neighbour({column, row});
      // A square that holds another piece by now is left alone.
      if (square != nullptr && square->block == this) square->RemoveBlock();
    }
  }
  object().Destroy();
}

Vec2 LargeObstacle::Centre() const { return position() + CentreOffset(size); }

void LargeObstacle::Collapse(Color material) {
  ShowBreaking(Centre(), material, size.x);
  Retire(*this);
  Destroy();
}

}  // namespace tilva
