#pragma once

#include "engine/core/component.h"

namespace tilva {

/// Plans the notifications that call the player back, whenever the game goes to the background.
class gameph final : public Component {
 public:
  /// The one that is kept for the run, once reminders are on.
  static inline Ref<gameph> GPUSH;

 private:
  void OnCreate() override;
  void OnAppPause(bool paused) override;

  /// Whether reminders are on; switches them on for a seasoned player who has been away.
  static bool openpush();
  static void PushToDay();
};

}  // namespace tilva
