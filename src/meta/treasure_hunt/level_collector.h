#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class BasicBlock;

/// The treasure that rises from a cleared piece for a second, and then waits to be used again.
class Book_Red final : public Component {
 public:
  Book_Red();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float duration = 0;
};

/// Counts the treasure hunt's items during a level, and hands them over if it is won.
class TreasuresCollect final : public Component {
 public:
  static inline Ref<TreasuresCollect> self;

  /// Counts one item, found at a point of the world.
  void CanCollect(Vec2 position);
  /// Stops counting, and hands the count over; doubled during double rewards.
  void Off();

  bool on = true;
  /// The piece that counts; none at -1.
  int collectID = -1;
  int count = 0;

 private:
  static void Upload(int count);

  void OnCreate() override;
  void OnStart() override;
  void CountPiece(const BasicBlock& piece);

  std::vector<Ref<Object>> reds;
};

}  // namespace tilva
