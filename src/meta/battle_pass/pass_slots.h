#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tilva {

class Label;

/// One reward of a level of the battle pass, and the button that claims it.
class PassSlot : public Component {
 public:
  static constexpr Vec2 kSize{340, 250};

  /// Shows whether the reward is locked, to be claimed or claimed.
  void Resetdata();

 protected:
  /// Builds the slot on its object.
  PassSlot(int level, bool vip);

 private:
  void clicklingqubtn();

  /// The level.
  const int indexmyid;
  const bool vip_;
  const int reward_id_;
  const int reward_count_;

  Ref<Label> CountText;
  Ref<Object> clickbtn;
  /// The tick, and the lock of a reward that needs the VIP pass.
  Ref<Object> yesobj;
  Ref<Object> suoobj;
  Ref<Object> glow_;
};

/// The reward that every player gets.
class tongxingzhengfreeobj final : public PassSlot {
 public:
  explicit tongxingzhengfreeobj(int level) : PassSlot(level, false) {}
};

/// The reward that needs the season's VIP pass.
class tongxingzhengvipobj final : public PassSlot {
 public:
  explicit tongxingzhengvipobj(int level) : PassSlot(level, true) {}
};

}  // namespace tilva
