#pragma once

#include <vector>

#include "board_elements/common/obstacle.h"

namespace tilva {

/// The cupboard. The first hit breaks its door, each further one a plate, and the last the cupboard itself.
class AmbryBlock final : public LargeObstacle {
 public:
  explicit AmbryBlock(const PieceKind& kind);

  void FrameUpdate() override;
  void Triggered() override;
  void TriggerToDestroy() override;

 private:
  void BreakDoor();
  void ExposePlates();
  void Shake();

  std::vector<Ref<Object>> plates;
  Ref<Object> door;
  /// The door is broken; and, from the next frame on, the plates can be hit.
  bool onDoor = false;
  bool activePlate = false;
};

/// The safe: a door, three bars and the box, none of which matches harm.
class SafeBlock final : public LargeObstacle {
 public:
  explicit SafeBlock(const PieceKind& kind);

  void Triggered() override;

 private:
  /// What each hit takes away, by the hit points that it leaves.
  std::vector<Ref<Object>> hits;
};

/// The pin cabinet: a shutter and five pins, none of which matches harm.
class bowling_Block final : public LargeObstacle {
 public:
  explicit bowling_Block(const PieceKind& kind);

  void Triggered() override;
  void TriggerToDestroy() override;

 private:
  void OpenDoor();

  std::vector<Ref<Object>> five;
  Ref<Object> door;
  bool opening = false;
};

}  // namespace tilva
