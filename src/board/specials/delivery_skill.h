#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Block;

/// Turns a few plain colour pieces into special pieces, one every half second, while the board's input is
/// locked. The editor's test play asks for it through `Developer::GetLevelSkillBlock`. It is enabled while it
/// delivers, and only then.
class DeliverySkill final : public Component {
 public:
  static constexpr float kSetTime = 0.5f;

  /// `templates` are indexes of `Developer::blocks`. Ignored while a delivery runs.
  void Delivery(std::vector<int> templates);
  /// Ends a delivery, and releases the input lock that it took.
  void End();
  /// Ends a delivery without releasing its lock, for a board that releases all of its locks itself.
  void Cancel();
  /// Puts a new piece of the template `index` on the square at `at`, in place of what was there.
  void CreateBlock(Vec2i at, int index);
  void ReDelivery() {}

  /// Sorted.
  std::vector<int> skills;
  int index = 0;
  float setTime = kSetTime;
  float timer = 0;
  /// The chosen colour pieces, in the order of their deliveries.
  std::vector<Ref<Block>> blocks;

 private:
  void OnCreate() override { SetEnabled(false); }
  void OnUpdate() override;
};

}  // namespace tilva
