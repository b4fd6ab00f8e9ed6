#pragma once

#include "board/pieces/gravity_block.h"

namespace tilva {

/// A falling piece that nothing harms. It is collected when it has been brought to the bottom of its column.
class Creature : public GravityBlock {
 public:
  struct Style {
    std::string_view falling_state;
    std::string_view landing_state;
    std::string_view collected_state;
    /// From being collected to leaving its square.
    float collectWaitTime;
  };

  Creature(const PieceKind& kind, const Style& style);

  void Triggered() override {}
  void StartDrop() override { Animate(style_.falling_state); }
  void EndDrop() override;
  void Swapped() override { End(); }

  /// Collects it if there is no square below it.
  void End();

 private:
  virtual void PlayCollectSound() const = 0;

  Sequence Leave();

  const Style& style_;
};

}  // namespace tilva
