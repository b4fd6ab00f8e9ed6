#pragma once

#include <array>
#include <optional>

#include "board_elements/common/obstacle.h"

namespace tilva {

/// The dynamite box: two sticks for each colour but purple. When all are lit it blasts the whole board.
class DynamiteBoxBlock final : public LargeObstacle {
 public:
  explicit DynamiteBoxBlock(const PieceKind& kind);

  void ColorTrigger(int colour) override;
  void Triggered() override;
  bool ReactsTo(int colour) const override { return UnlitStick(colour).has_value(); }

 private:
  static constexpr int kSticks = 8;

  std::optional<int> UnlitStick(int colour) const;
  void Light(int stick);
  Sequence Explode();

  /// By colour, the front stick and then the back one; and whether each is lit.
  std::array<Ref<Object>, kSticks> dynamites;
  std::array<bool, kSticks> downs{};
};

}  // namespace tilva
