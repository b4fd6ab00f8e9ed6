/*
 * Checks pointer input spread over frames and the search for hit boxes. The first test queues
 * several pointer events before a single frame runs and steps until the queue is empty, noting
 * what each frame sees. The second places boxes on two layers and asks for them by segment and by
 * point.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/input/hit_box.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

TEST(Input, AFlickWithinOneFrameIsSeenAsPressMoveAndRelease) {
  TestEngine game;
  input().MovePointer({10, 0});
  input().SetButton(PointerButton::kPrimary, true);
  input().MovePointer({90, 0});
  input().SetButton(PointerButton::kPrimary, false);
  input().MovePointer({500, 0});
  std::vector<std::string> frames;
  while (input().HasQueuedEvents()) {
    game.Step();
    // The edges are asked before `IsHeld`, so a frame for which both are true is noted as the
    // edge.
    const char* state = input().WentDown() ? "down"
                        : input().WentUp() ? "up"
                        : input().IsHeld() ? "held"
                                           : "free";
    frames.push_back(fmt::format("{} {:g}", state, input().pointer().x));
  }
  // The first move shares a frame with the press, but the move after the press, the release and
  // the last move get a frame each. Were they merged, the drag from 10 to 90 would be lost.
  EXPECT_THAT(frames, testing::ElementsAre("down 10", "held 90", "up 90", "free 500"));
}

TEST(HitBox, QueriesFindTheNearestEnabledBoxOnTheirLayers) {
  TestEngine game;
  const auto box = [](float y, int layer) {
    return &SceneRoot().AddChild("box").At(0, y).Add<HitBox>(layer, Vec2(1));
  };
  HitBox* far = box(6, 11);
  HitBox* near = box(3, 11);
  // This box is the first on the upward segment, but it lies on layer 12 and the mask holds only
  // 11, so it must be passed over.
  HitBox* other = box(1, 12);
  const auto mask = HitBox::MaskOf(11);
  EXPECT_EQ(HitBox::OnSegment({0, 0}, {0, 9}, mask), near);
  EXPECT_EQ(HitBox::OnSegment({0, 0}, {0, 2}, mask), nullptr);
  EXPECT_EQ(HitBox::OnSegment({0, 6}, {0, 0}, mask), far) << "it starts inside";
  EXPECT_EQ(HitBox::AtPoint({.4f, 1}, HitBox::MaskOf(12)), other);
  near->SetEnabled(false);
  far->object().DestroyNow();
  // The box on layer 12 is still there. Of the two on layer 11 one is disabled and one destroyed,
  // and neither may be found.
  EXPECT_EQ(HitBox::OnSegment({0, 0}, {0, 9}, mask), nullptr);
}

}  // namespace
}  // namespace tilva
