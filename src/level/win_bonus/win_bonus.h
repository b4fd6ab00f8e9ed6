#pragma once

#include <vector>

#include "engine/core/component.h"

namespace tilva {

class BasicBlock;
class SkillBlock;

/// The win bonus. It turns each move that is left into a special piece and sets off all that there are, wave
/// after wave, while every removed colour piece pays a coin. A tap skips the rest.
class GoldCoinSkill final : public Component {
 public:
  static inline Ref<GoldCoinSkill> self;

  /// Begins it, on an object under the board's effects.
  static void Init();

  /// Stops it and opens the win panel, once.
  void End();

 private:
  void OnUpdate() override;

  Sequence Run();
  std::vector<Ref<BasicBlock>> FindBlock(int count) const;
  void SendRay(const Ref<BasicBlock>& target);
  void MakeSpecial(BasicBlock* target);
  void GatherSpecials();
  void FireWave();
  void Skip();

  /// Removed colour pieces pay coins.
  bool getCoin = false;
  /// The win pays the coins that the bonus counts; a replay pays none.
  bool pays_ = false;
  /// The special pieces of the next wave.
  std::vector<Ref<SkillBlock>> skillBlocks;
};

}  // namespace tilva
