#pragma once

#include "foundation/panels/panel.h"

namespace tilva {

/// Asks whether to leave the level, which loses it. A second Back says yes.
class ExitPanel final : public MyUIBase {
 public:
  void Back() override { Exit(); }

 private:
  void BuildView() override;
  void Exit();
};

/// Asks whether to quit the game.
class ExitGamePanel final : public MyUIBase {
 private:
  void BuildView() override;
  void ExitGame();
};

}  // namespace tilva
