#pragma once

#include <array>
#include <vector>

#include "board/records/level_data.h"
#include "board_elements/common/obstacle.h"

namespace tilva {

class GeneratorBlock;

/// What the generators of one kind have still to throw between them, in units of their goal.
class GeneratorTarget : public Component {
 public:
  int count = 0;
  std::vector<Ref<GeneratorBlock>> generators;
};

/// An obstacle that feeds a goal: every third hit makes it throw. It closes when its kind has thrown enough,
/// and never leaves the board.
class GeneratorBlock : public Obstacle {
 public:
  /// What differs between the kinds. The three times follow one another.
  struct Style {
    /// By the hit points that a hit leaves.
    std::array<std::string_view, 3> hit_states;
    std::string_view closing_state;
    float wind_up_time;
    float throw_time;
    float recovery_time;
  };

  /// The most things in one throw.
  static constexpr int kThrowSize = 3;

  GeneratorBlock(const PieceKind& kind, const Style& style) : Obstacle(kind), style_(style) {}

  /// Its hit points are the template's, whatever its record says.
  void ApplyRecord(const BlockDtat&) override {}
  BlockDtat Record() const override { return Block::Record(); }
  void Register() override;
  void Triggered() override;

 private:
  /// The one that its kind shares.
  virtual GeneratorTarget& Target() const = 0;
  /// Throws up to `count` things, and returns the units of the goal that they are worth.
  virtual int Throw(int count) = 0;
  /// There is nothing left to throw.
  virtual void OnExhausted() { End(); }

  Sequence ThrowCycle();
  void GenerateOrOff();
  /// Closes every generator of its kind; or only this one.
  void End();
  void RideoEnd();

  const Style& style_;
  bool gengrating = false;
};

}  // namespace tilva
