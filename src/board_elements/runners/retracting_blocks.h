#pragma once

#include "board_elements/common/direction.h"
#include "board_elements/common/obstacle.h"

namespace tilva {

class Particles;

/// A machine with a body `hp` squares long. Each hit draws the body in by one square; then the machine blows
/// up.
class RetractingBlock : public Obstacle {
 public:
  struct Look {
    std::string_view machine;
    std::string_view body;
    /// Ends the names of its states.
    std::string_view motion;
    Color material;
  };

  RetractingBlock(const PieceKind& kind, const Look& look);

  void ApplyRecord(const BlockDtat& record) override;
  BlockDtat Record() const override;
  void FrameUpdate() override;
  void Triggered() override;
  void TriggerToDestroy() override { Triggered(); }
  std::string_view Direction() const override { return NameOfStep(step_); }

 protected:
  Vec2i step_{0, 0};
  /// Follows the far end of the body.
  Ref<Object> tip_;

 private:
  void StartGrinding();
  void UpdateSound();
  void Retract();
  void DrawBody();
  Sequence BlowUp();

  Look look_;
  Ref<Object> body_;
  Ref<Particles> ices;
  /// The length that is drawn, which follows `hp`.
  float curLength = 0;
  /// What is left of the grinding sound.
  float soundtime = 0;
};

/// The ice crusher.
class IceBlock final : public RetractingBlock {
 public:
  explicit IceBlock(const PieceKind& kind);

  void ApplyRecord(const BlockDtat& record) override;
};

/// The pipe, which matches do not harm.
class Pipe_Block final : public RetractingBlock {
 public:
  explicit Pipe_Block(const PieceKind& kind);
};

}  // namespace tilva
