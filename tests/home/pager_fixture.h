#pragma once

#include <gtest/gtest.h>

#include "engine/draw/canvas.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "home/hub/page_scroller.h"
#include "tests/support/test_engine.h"

namespace tilva {

/// Five pages 400 wide, in a window of one page. A test adds what stands on the pages, then steps.
class PagerTest : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{540, 960};

  PagerTest() {
    canvas.Add<Canvas>(Layer::kPanel);
    Object& view = canvas.AddChild("pages").SetSize({400, 400});
    scroll = view.Add<ScrollView>(Axes::kHorizontal);
    scroll->content().SetSize({2000, 400});
    pager = view.Add<LevelScrollView>();
    pager->scrollRect = scroll;
  }

  float Position() const { return scroll->NormalisedPosition().x; }

  /// Holds the pointer down from `from` to `to`, in the frames given, and lets go.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    input().MovePointer(kMiddle + from);
    input().SetButton(PointerButton::kPrimary, true);
    for (int step = 1; step <= frames; ++step) {
      input().MovePointer(kMiddle + from + (to - from) * (static_cast<float>(step) / frames));
      game.Step();
    }
    input().SetButton(PointerButton::kPrimary, false);
    game.Step();
  }

  TestEngine game;
  Object& canvas = SceneRoot().AddChild("canvas");
  Ref<ScrollView> scroll;
  Ref<LevelScrollView> pager;
};

}  // namespace tilva
