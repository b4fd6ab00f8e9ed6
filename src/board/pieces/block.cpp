/*
 * Runs the life that all pieces share, from the values of their kind to their removal. Destroy
 * raises the flags, may hold the square, sends the piece to the pool and then clears the square; a
 * later OnUpdate sees `topool` and finishes the job. Changes that can affect a fall are announced
 * through FallsMayHaveChanged.
 */
#include "board/pieces/block.h"

#include "board/developer.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/records/level_data.h"
#include "board/specials/skills.h"
#include "engine/animation/animator.h"
#include "engine/draw/sprite.h"

namespace tilva {
namespace {

/// How long a removed piece that is not a colour keeps others out of its square.
constexpr float kRemovalHold = 0.2f;

}  // namespace

Block::Block(const PieceKind& kind)
    : setID(kind.id()),
      setSize(kind.size),
      setHP(kind.hit_points),
      priority(kind.priority),
      multipleCollection(kind.multiple_collection),
      layerType(kind.layer()),
      sprite(AddSprite(object(), "sprite", kind.art)),
      kind_(kind) {}

// Looked up afresh from the coordinate on each call, so it does not show whether the square still
// holds this piece.
Cell* Block::cell() const { return masterCellMatrix ? masterCellMatrix->Find(coordinate) : nullptr; }

void Block::PlaceAt(Cell& square) {
  SetPosition(square.coordinate);
  SetMasterCellMatrix(&square.grid());
  object().SetWorldPosition(square.position());
}

bool Block::CellMatrixEdgeDetection(Vec2i at) const {
  return masterCellMatrix && masterCellMatrix->CellMatrixEdgeDetection(at);
}

void Block::SetMasterCellMatrix(CellMatrix* grid) {
  masterCellMatrix = grid;
  FallsMayHaveChanged();
}

void Block::Init() {
  id = setID;
  blockType = TypeOf(setID);
  size = setSize;
}

void Block::FirstFrame() {
  start = false;
  // Only a piece that went through ResetUse has `reseted` set; a new one skips ResetStart.
  if (reseted) ResetStart();
}

void Block::Destroy() {
  if (destroy) return;
  // Set before anything else, so that a call that comes back here during the removal returns at
  // once.
  triggered = destroy = true;
  Cell* square = cell();
  if (square && !IsColour()) TheBoard().HoldCell(*square, kRemovalHold);
  // A piece with `generate` off leaves its square untouched. An empty slot counts as its own,
  // since the slot may already read as empty once ToPool has destroyed the object.
  ToPool();
  // Another piece may have taken the square meanwhile; that one must not lose it.
  if (generate && square && (square->block == this || !square->block)) square->RemoveBlock();
}

BlockDtat Block::Record() const { return {coordinate.x, coordinate.y, id, form}; }

void Block::PropellerLocking(Skills& propeller) { propellerLocking.emplace_back(propeller); }

void Block::ToPool() {
  MarkForPool();
  object().Destroy();
}

void Block::ResetUse() {
  working = 0;
  skillH = 0;
  protect = skillProtect = onCollect = destroy = triggered = offTriggerCell = topool = false;
  generate = once = reseted = true;
  Wake();
  // Listeners and propellers of the last use must not carry over: an old propeller would still
  // lower HitPointsLeft.
  destroyEvent.Clear();
  propellerLocking.clear();
}

void Block::Animate(std::string_view state) {
  if (animator) animator->Play(state);
}

void Block::OnStart() {
  InitStart();
  if (createAudio) CreatedAudio();
}

// A slot reads as empty once its piece has gone, whether or not the square was told.
Block::~Block() { FallsMayHaveChanged(); }

void Block::OnDestroy() {
  FallsMayHaveChanged();
  destroyEvent();
}

void Block::OnEnable() {
  start = true;
  // A resting piece had its updates switched off after its last frame; without this its first
  // frame would not come.
  if (rests_) SetUpdating(true);
}

void Block::OnUpdate() {
  if (!topool) {
    FrameUpdate();
    if (rests_) SetUpdating(false);
    return;
  }
  // A leaving piece skips FrameUpdate. The mark is cleared before it is disabled, so that a reused
  // piece does not leave again on its first frame.
  ToPoolTimeEnd();
  topool = false;
  SetEnabled(false);
}

}  // namespace tilva
