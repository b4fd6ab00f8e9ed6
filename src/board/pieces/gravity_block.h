#pragma once

#include <cstdint>
#include <vector>

#include "board/pieces/block.h"

namespace tilva {

/// A piece that falls. There is no central pass: each looks below itself every frame, takes its destination
/// in the grid at once, and then lets its picture follow.
class GravityBlock : public Block {
 public:
  using Block::Block;
  using RestingFrame = void (GravityBlock::*)();

  void Init() override;
  void InitStart() override;
  void FrameUpdate() override;
  void Triggered() override { onGravity = false; }
  void Destroy() override;
  void ResetUse() override;
  void ResetAwake() override;
  void ResetStart() override;

  /// A fall starts: `StartDrop`, then `ToDown`. It stops: `EndDrop`, then `MoveEnd`.
  virtual void StartDrop() {}
  virtual void ToDown() {}
  virtual void EndDrop() {}
  /// It has come to rest, after a swap if `change`. Returns whether that did something.
  virtual bool MoveEnd(bool /*change*/) { return false; }

  /// Off freezes it wherever it is.
  void SetGravity(bool on) { onGravity = on; }
  /// From now on it stops at the end of each path before it falls further.
  void offToNext() { toNext = false; }
  /// Puts it exactly on its square and forgets its path.
  void ResetPosition();
  /// Whether it has a path that it is on, or about to set out on.
  bool HasPath() const { return !movePath.empty(); }
  /// Whether it would start to fall if its gravity were on.
  bool CanFall() const;
  /// Whether it is seen only over the board's squares, as it is unless something carries it off.
  void ClipToBoard(bool clipped);
  /// For a new piece: falls in behind `before`, which is leaving the generator at `generator_height`.
  void Follow(const GravityBlock& before, float generator_height);
  void SetDisplayH(float height);

  bool onGravity = false;
  bool moving = false;
  /// Seconds before it sets out on a new path.
  float waitTimer = 0;
  /// Raised when it stops after a fall.
  Signal<GravityBlock&> endMove;

 private:
  /// Whether it lies as it did when it last found nothing to fall into, with nothing changed below since.
  bool StillAtRest() const;
  void UpdateMovePaht();
  void Falling();
  bool EndOrContinue();
  /// Goes `distance` along the path; true at its end.
  bool Travel(float distance);
  void Land();
  void MoveInGrid(Cell& from, Cell& to);
  void Show(bool shown);

  /// The squares on its way, and how many of them it has reached.
  std::vector<Vec2> movePath;
  size_t reached_ = 0;
  /// Where it last found nothing to fall into, and `FallChanges` then: a piece at rest looks below itself
  /// again only once something has changed.
  const Cell* restingOn_ = nullptr;
  Vec2i restingAt_{0, 0};
  std::uint64_t restingSince_ = 0;
  float speed = 0;
  float displayH = 0;
  bool display = true;
  bool toNext = true;
};

/// A falling piece with hit points, which a match beside it hits.
class CollectBlock : public GravityBlock {
 public:
  using GravityBlock::GravityBlock;

  void Init() override;
  void ColorTrigger(int) override { Triggered(); }
  void TriggerToDestroy() override;
  void Hit() { --hp; }
};

}  // namespace tilva
