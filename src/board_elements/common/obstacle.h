#pragma once

#include <string_view>

#include "board/pieces/resting_blocks.h"
#include "engine/core/color.h"

namespace tilva {

/// An obstacle that starts with `setHP` hit points and can be cleared outright.
class Obstacle : public FixedBlock {
 public:
  explicit Obstacle(const PieceKind& kind);

  void Init() override;
  void TriggerToDestroy() override;
};

/// An obstacle of two squares by two, or three by three. Its sprite lies over the middle of them.
class LargeObstacle : public Obstacle {
 public:
  /// `body` is what its sprite shows, for a kind that is put together from parts.
  explicit LargeObstacle(const PieceKind& kind, std::string_view body = "");

  /// Leaves all of its squares at once.
  void Destroy() override;

 protected:
  Vec2 Centre() const;
  /// Its end: it falls to pieces and leaves.
  void Collapse(Color material);
};

}  // namespace tilva
