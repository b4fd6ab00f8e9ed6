/*
 * Turns a piece that counts what it is fed into a projectile. ApplyRecord sets the direction and
 * the count, Receive counts each arrival down, and the last one starts Run as a piece of work
 * spread over many frames. Run empties the drill's own two squares, then strikes the squares ahead
 * in turn while the object glides away. Every square emptied or struck stays held until the run is
 * over, when all the holds are given back together.
 */
#include "board_elements/runners/drill_block.h"

#include <algorithm>
#include <cmath>

#include "board/grid/cell.h"
#include "board/pieces/basic_block.h"
#include "board/records/level_data.h"
#include "board_elements/common/board_work.h"
#include "board_elements/common/debris.h"
#include "board_elements/common/direction.h"
#include "board_elements/common/hits.h"
#include "board_elements/common/piece_view.h"
#include "board_elements/common/sounds.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

constexpr float kWaitingTime = 0.83f;
/// Squares a second.
constexpr float kSpeed = 10;
constexpr float kTimePerSquare = 1 / kSpeed;
/// Its picture faces up.
constexpr float kPictureAngle = 90;

constexpr ParticleStyle kWake{.picture = "effects/bubble",
                              .rate = 90,
                              .area = {50, 30},
                              .life = {0.4f, 0.8f},
                              .size = {14, 34},
                              .speed = {20, 90}};

}  // namespace

// The colour comes from the distance between ids, so the drill kinds must follow the same order as
// the colours: the id two after drillred gives the id two after red.
DrillBlock::DrillBlock(const PieceKind& kind)
    : FixedBlock(kind), targetID(kind.id() - IdOf(BlockType::drillred) + IdOf(BlockType::red)) {
  AddAnimator(*this);
  sprite->object().At(0, 0.5f);
  tmp = AddNumber(sprite->object(), {0, -0.5f}, 0.42f);
}

void DrillBlock::ApplyRecord(const BlockDtat& record) {
  velocity = StepOfDirection(record.form);
  // A count below 1 is raised to 1, because Receive ignores a drill that stands at zero and it
  // could never start.
  textCount = hp = setHP = std::max(record.l, 1);
  tmp->SetNumber(textCount);
  // A step at angle 0 turns the object by 0 - 90 = -90, and the label by +90, which keeps the
  // number upright.
  const float angle = AngleOf(velocity) - kPictureAngle;
  object().SetRotation(angle);
  tmp->object().SetRotation(-angle);
}

BlockDtat DrillBlock::Record() const {
  BlockDtat record = Block::Record();
  record.form = DirectionOfStep(velocity);
  // Saves the count it began with, not what is left, so a half-fed drill is recorded as an unfed
  // one.
  record.l = setHP;
  return record;
}

void DrillBlock::Register() { TheBoard().AddDrillBlock(*this); }

void DrillBlock::Receive(Side) {
  // Late arrivals stop here, so Run is started only once.
  if (textCount <= 0) return;
  tmp->SetNumber(--textCount);
  ShowSparkles(position(), TintOfColour(targetID));
  PlayAudio("drill_fill1");
  if (textCount > 0) return Animate("Swallow");
  PlayAudio("drill_activate");
  RunAsWork(object(), Run());
}

Sequence DrillBlock::Run() {
  // The drill lies on its own square and the next one along its direction, so both must be on the
  // grid.
  for (Cell* own : {cell(), cell()->Neighbour(velocity)}) {
    own->RemoveBlock();
    Hold(*own);
  }
  Retire(*this);
  object().SetParent(*TheBoard().effectTranform).SetSorting(Layer::kEffect);
  Animate("DrillHitAnimation");
  co_await Seconds(kWaitingTime);

  Animate("DrillSpinAnimation");
  object().Add<Particles>(kWake);
  const Vec2i grid = masterCellMatrix->size;
  // The longer side decides: a grid of 9 by 11 gives 11 / 2 + 1 = 6.5 from the origin on either
  // axis.
  const float end_distance = std::max(grid.x, grid.y) / 2.f + 1;
  Ref<Cell> ahead = cell()->Neighbour(2 * velocity);
  // Starts full, so the first square is struck without a wait.
  float t = kTimePerSquare;
  // At most one square is struck a frame, so after slow frames the picture can be ahead of the
  // strikes. The run therefore goes on while a square is left, even if the drill is already out of
  // sight.
  while (ahead || std::max(std::abs(position().x), std::abs(position().y)) <= end_distance) {
    co_await NextFrame();
    t += DeltaTime();
    if (ahead && HasCome(kTimePerSquare, t)) {
      t = 0;
      Strike(*ahead);
      ahead = ahead->Neighbour(velocity);
    }
    object().SetWorldPosition(position() + Vec2(velocity) * kSpeed * DeltaTime());
  }

  for (const Ref<Cell>& square : held_) square->RemoveOccupy();
  object().Destroy();
}

void DrillBlock::Hold(Cell& square) {
  square.AddOccupy();
  held_.emplace_back(square);
}

void DrillBlock::Strike(Cell& square) {
  Hold(square);
  if (square.top && !square.top->triggered) ClearOnce(*square.top);
  if (Block* piece = square.block) {
    piece->OffTriggerCell();
    // An obstacle is spared while it is triggered or protected; any other piece answers for
    // itself.
    const bool open = piece->IsObstacle() ? !piece->triggered && !piece->protect : piece->IsHittable();
    if (open) piece->once ? ClearOnce(*piece) : piece->TriggerToDestroy();
  }
  if (square.bottom && !square.bottom->triggered) ClearOnce(*square.bottom);
}

void DrillBlock::ClearOnce(Block& piece) {
  // A piece over several squares of the line is met more than once but must be cleared once.
  if (std::ranges::find(triggereds, &piece, &Ref<Block>::get) != triggereds.end()) return;
  triggereds.emplace_back(piece);
  piece.TriggerToDestroy();
}

}  // namespace tilva
