#pragma once

#include "engine/draw/label.h"
#include "home/counters/gold.h"
#include "home/counters/star.h"
#include "home/pager/pages.h"
#include "tests/support/screen_test.h"

namespace tilva {

/// The fish-tank home of a player on level 2 who has seen its guide: the one state in which no panel opens by
/// itself.
class HomeTest : public ScreenTest {
 protected:
  static constexpr char kGuideKey[] = "tilvaquenbrol_Main_Guide_1";

  HomeTest() : ScreenTest("fishmap") {
    Store("tilvaPassLevel", 2);
    Store(kGuideKey, 1);
  }

  static std::string ShownCoins() { return Gold::gold->goldCountText->text(); }
  static std::string ShownStars() { return Star::star->starCountText->text(); }
  static bool IsAtRest() { return Pages::pages->control == 0 && PanelNames().empty(); }

  bool RunUntilPanel() {
    return game.RunUntil([] { return !PanelNames().empty(); });
  }
};

}  // namespace tilva
