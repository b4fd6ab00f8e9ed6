#pragma once

#include <vector>

#include "board/records/level_data.h"
#include "board_elements/common/obstacle.h"

namespace tilva {

class Dispenser;

/// The boxes of one family, which close together.
class DispenserGroup : public Component {
 public:
  void AddPost(Dispenser& box) { boxes_.emplace_back(box); }
  void Completed();

 private:
  std::vector<Ref<Dispenser>> boxes_;
};

/// A box that is never used up: each hit sends one thing to its goal, until that is met.
class Dispenser : public Obstacle {
 public:
  using Obstacle::Obstacle;

  void ApplyRecord(const BlockDtat&) override { Group().AddPost(*this); }
  BlockDtat Record() const override { return Block::Record(); }
  void Triggered() override;
  void TriggerToDestroy() override { Triggered(); }
  /// Any number of propellers may choose it.
  void PropellerLocking(Skills&) override {}

  /// Its goal is met. Unless its kind says otherwise, it leaves the board.
  virtual void Completed();

 private:
  virtual DispenserGroup& Group() const = 0;
  virtual void Dispense() = 0;
};

/// The board's mail boxes.
class PostsBoxBlock final : public DispenserGroup {
 public:
  static inline Ref<PostsBoxBlock> self;

  /// How long the next letter waits, so that those of one blast leave in a row.
  float GetWaitTime();

 private:
  float addTime = 0;
  double beforeTime = -1;
};

/// The mail box, which gives letters and then stays on the board, shut.
class PostBoxBlock final : public Dispenser {
 public:
  using Dispenser::Dispenser;

  void Completed() override;

 private:
  DispenserGroup& Group() const override;
  void Dispense() override;
};

/// The board's bone barrels.
class BonesBoxBlock final : public DispenserGroup {
 public:
  static inline Ref<BonesBoxBlock> self;
};

/// The barrel that gives fish bones.
class BoneBoxBlock final : public Dispenser {
 public:
  using Dispenser::Dispenser;

 private:
  DispenserGroup& Group() const override;
  void Dispense() override;
};

/// The board's saucer docks.
class UFOsBlock final : public DispenserGroup {
 public:
  static inline Ref<UFOsBlock> self;
};

/// The dock that gives flying saucers. Matches do not hit it.
class Block_UFO_Block final : public Dispenser {
 public:
  explicit Block_UFO_Block(const PieceKind& kind);

 private:
  DispenserGroup& Group() const override;
  void Dispense() override;
};

}  // namespace tilva
