#pragma once

#include "engine/core/component.h"

namespace tilva {

/// The main page's entries to the sign-in and the free rewards.
class Home_CenterBtn final : public Component {
 public:
  void ClickShowQiandao();
  void ClickShowAdReward();
};

/// Hides the sign-in entry, which is its object, on a day on which the player has signed in.
class qiandaokongzhi final : public Component {
 public:
  static inline Ref<qiandaokongzhi> THIS;

  void hide();

 private:
  void OnStart() override;
};

}  // namespace tilva
