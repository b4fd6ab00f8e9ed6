/*
 * Lets a piece fall by moving it in the grid first and on screen afterwards. `FrameUpdate` has
 * `UpdateMovePaht` look for a path, which hands the piece to its destination square at once;
 * `Falling` then waits out `waitTimer`, gathers speed and lets `Travel` carry the picture along
 * `movePath` until `Land`. A piece that finds nothing to fall into notes its square and the change
 * count, and skips the search while `StillAtRest` holds.
 */
#include "board/pieces/gravity_block.h"

#include <algorithm>

#include "board/grid/cell.h"
#include "board/grid/fall_route.h"
#include "engine/draw/sprite.h"
#include "engine/time/game_time.h"
#include "foundation/player/configuration.h"

namespace tilva {
namespace {

// Speeds are in squares a second.
constexpr float kAcceleration = 36;
// From rest a piece gets to this after 20 / 36, about 0.56 seconds, and some 5.6 squares.
constexpr float kMaxSpeed = 20;
/// Each piece of a column sets out this much after the one below it.
constexpr float kStagger = 0.04f;
constexpr float kStartDelay = 0.02f;

Sliding SlidingOf(const Block& piece) {
  return piece.kind().only_vertical ? Sliding::kNever : Sliding::kAsPiecesDo;
}

// The limit is compared with the squared distance, so 1e-10 allows an offset of 1e-5 squares.
bool IsOn(Vec2 position, const Cell& square) {
  constexpr float kSameSpot = 1e-10f;
  const Vec2 offset = position - square.position();
  return glm::dot(offset, offset) < kSameSpot;
}

}  // namespace

void GravityBlock::Init() {
  Block::Init();
  // The qualified call keeps an override of `ResetAwake` from running here.
  GravityBlock::ResetAwake();
}

void GravityBlock::ResetAwake() {
  toNext = true;
  onGravity = true;
  ClipToBoard(true);
}

void GravityBlock::InitStart() {
  if (const Cell* square = cell(); square && !skillProtect) skillH = square->position().y;
  hp = setHP;
  if (reseted) return;
  if (onGravity) UpdateMovePaht();
  FrameUpdate();
}

void GravityBlock::ResetStart() {
  Block::ResetStart();
  if (const Cell* square = cell(); square && !skillProtect) skillH = square->position().y;
}

void GravityBlock::ResetUse() {
  Block::ResetUse();
  onGravity = moving = false;
  movePath.clear();
  restingOn_ = nullptr;
  speed = waitTimer = displayH = 0;
  endMove.Clear();
  Show(true);
  Wake();
}

// The square is the same while the coordinate is, since a piece changes its grid, and a grid its squares,
// only with a change that moves the count on.
inline bool GravityBlock::StillAtRest() const {
  return restingOn_ && restingSince_ == FallChanges() && coordinate == restingAt_ && !HasPath() &&
         IsOn(position(), *restingOn_);
}

void GravityBlock::FrameUpdate() {
  Block::FrameUpdate();
  // A piece hidden by `SetDisplayH` comes into view once it has sunk to that height.
  if (!display && position().y <= displayH) Show(true);
  if (skillProtect && position().y <= skillH) skillProtect = false;
  if (!onGravity) return;
  if (!StillAtRest()) {
    UpdateMovePaht();
    if (HasPath()) {
      Falling();
      return;
    }
  }
  // Until something changes, every frame would find the same.
  if (NapsAtRest() && display && !skillProtect && StillAtRest()) NapUntilChanged(fall_route::changes);
}

void GravityBlock::Destroy() {
  onGravity = false;
  Block::Destroy();
}

void GravityBlock::ResetPosition() {
  if (const Cell* square = cell()) object().SetWorldPosition(square->position());
  movePath.clear();
  restingOn_ = nullptr;
  Wake();
  // A piece that was frozen in mid-fall will never land, which would have released it.
  if (std::exchange(moving, false)) RemoveWork();
  speed = 0;
}

bool GravityBlock::CanFall() const {
  const Cell* square = cell();
  return square && NextInFall(*square, SlidingOf(*this));
}

void GravityBlock::ClipToBoard(bool clipped) {
  // In debug mode pieces are seen above the board, too.
  const bool masked = clipped && !Configuration::debugmode;
  for (Drawable* drawable : object().GetAllInTree<Drawable>()) drawable->SetMasked(masked);
}

void GravityBlock::Follow(const GravityBlock& before, float generator_height) {
  object().SetWorldPosition(before.position() + Vec2{0, 1});
  speed = before.speed;
  SetDisplayH(generator_height + 1);
  // The timer of `before` may have run below zero: -0.01 + 0.02 would leave only 0.01, so the wait
  // is held to at least 0.02.
  waitTimer = std::max(before.waitTimer + kStartDelay, kStartDelay);
  Wake();
}

void GravityBlock::SetDisplayH(float height) {
  displayH = height;
  if (Configuration::debugmode) Show(false);
}

void GravityBlock::Show(bool shown) {
  display = shown;
  Wake();
  object().SetAlpha(shown ? 1 : 0);
}

void GravityBlock::UpdateMovePaht() {
  Cell* from = cell();
  if (HasPath() || !from) return;
  const Vec2 here = position();
  const bool astray = !IsOn(here, *from);
  Cell* next = NextInFall(*from, SlidingOf(*this));
  if (!next && !astray) {
    restingOn_ = from;
    restingAt_ = coordinate;
    restingSince_ = FallChanges();
    return;
  }

  restingOn_ = nullptr;
  reached_ = 0;
  // A piece off its square first goes back to it, even when it has nowhere to fall from there; the
  // path is then this one point and the grid stays as it is.
  if (astray) movePath.push_back(from->position());
  if (!next) return;

  std::vector<Cell*> left_behind{from};
  for (; next; next = NextInFall(*next, SlidingOf(*this))) {
    movePath.push_back(next->position());
    left_behind.push_back(next);
  }
  Cell& destination = *left_behind.back();
  left_behind.pop_back();
  // `cooling` passes the stagger up a column. If three pieces fall by one square and the lowest
  // finds 0, it waits 0.02 and leaves 0.04 behind; the next takes that, waits 0.06 and leaves
  // 0.08; the third waits 0.10. The squares left must be set before the destination's value is
  // cleared. A piece above `skillH` keeps the `waitTimer` it has, such as the one from `Follow`.
  if (here.y <= skillH) {
    for (Cell* square : left_behind) square->cooling = destination.cooling + kStagger;
    waitTimer = std::exchange(destination.cooling, 0) + kStartDelay;
  }
  MoveInGrid(*from, destination);
}

// Adds to the end of the path and leaves `reached_` alone, so the fall goes on with its speed and
// without a new wait.
bool GravityBlock::EndOrContinue() {
  Cell* from = cell();
  if (!from) return false;
  Cell* destination = from;
  while (Cell* next = NextInFall(*destination, SlidingOf(*this))) {
    movePath.push_back(next->position());
    destination = next;
  }
  if (destination == from) return false;
  MoveInGrid(*from, *destination);
  return true;
}

void GravityBlock::MoveInGrid(Cell& from, Cell& to) {
  coordinate = to.coordinate;
  Wake();
  to.AddBlock(this);
  from.RemoveBlock(this);
}

void GravityBlock::Falling() {
  if (waitTimer > 0) {
    waitTimer -= DeltaTime();
    return;
  }
  // `moving` lets this run once a fall, so that the one `AddWork` is matched by the `RemoveWork`
  // of `Land` or `ResetPosition`.
  if (!moving) {
    moving = true;
    StartDrop();
    AddWork();
    ToDown();
  }
  speed = std::min(speed + kAcceleration * DeltaTime(), kMaxSpeed);
  if (Travel(speed * DeltaTime()) && !(toNext && EndOrContinue())) Land();
}

bool GravityBlock::Travel(float distance) {
  Vec2 here = position();
  // One frame may pass a corner: with 0.33 to go and the next point 0.1 away, the piece steps onto
  // it and spends the other 0.23 towards the point after.
  for (; reached_ < movePath.size(); ++reached_) {
    const Vec2 next = movePath[reached_];
    const float gap = glm::distance(here, next);
    if (gap > distance) {
      here = MoveTowards(here, next, distance);
      break;
    }
    here = next;
    distance -= gap;
  }
  object().SetWorldPosition(here);
  return reached_ == movePath.size();
}

void GravityBlock::Land() {
  speed = 0;
  // Path and flag are cleared before the hooks and `endMove` run, so these find a piece that has
  // stopped.
  movePath.clear();
  moving = false;
  EndDrop();
  RemoveWork();
  MoveEnd(false);
  endMove(*this);
}

void CollectBlock::Init() {
  GravityBlock::Init();
  hp = setHP;
}

void CollectBlock::TriggerToDestroy() {
  // Counts on a copy, so a `Triggered` that lowers `hp` does not cut the number of calls short.
  for (int hits = hp; hits > 0; --hits) Triggered();
}

}  // namespace tilva
