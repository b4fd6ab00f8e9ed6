/*
 * Checks how large a view the board's camera takes, first from the board's larger side and then
 * from the shape of the screen. The bare sizing functions are tested with plain numbers, the
 * components on a running engine or game.
 */
#include <gmock/gmock.h>

#include "engine/draw/camera.h"
#include "legacy_board/core/board_camera.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/test_engine.h"
#include "tests/support/test_game.h"

namespace tilva::legacy {
namespace {

TEST(BoardCamera, TheLargerSideOfTheBoardSetsTheView) {
  struct Case {
    int width, height;
    float size;
  };
  for (const auto [width, height, size] :
       {Case{9, 9, 7.77f}, Case{7, 5, 6.77f}, Case{6, 6, 6.2f}, Case{8, 3, 7.77f}, Case{0, 0, 6.2f}}) {
    EXPECT_EQ(CameraTr::SizeFor(width, height), size) << width << "x" << height;
  }
  TestEngine game;
  auto& camera = SceneRoot().AddChild("camera").Add<Camera>();
  auto& fit = camera.object().Add<CameraTr>(camera);
  EXPECT_EQ(legacy::TheLevel().cameraTr.get(), &fit);
  fit.Init(7, 4);
  EXPECT_EQ(camera.size(), 6.77f);
}

TEST(BoardCamera, ATallerScreenShowsAsMuchOfTheWidthAsOneOfNineBySixteen) {
  // At 1080 x 2400 the height is 1.25 times that of a 9:16 screen of the same width, so 7.77
  // becomes 9.7125; the wide screen keeps 7.77.
  for (const auto& [size, expected] :
       {std::pair(Vec2i{1080, 1920}, 7.77f), std::pair(Vec2i{1080, 2400}, 9.7125f),
        std::pair(Vec2i{1920, 1080}, 7.77f)}) {
    TestGame game({.size = size});
    game.Do("legacy 1");
    EXPECT_NEAR(legacy::TheLevel().cameraTr->cam->size(), expected, 1e-3f) << size.x << "x" << size.y;
  }
}

TEST(BoardCamera, ARectangleFitsByTheWidthOrTheHeightOfTheScreen) {
  const CameraSize::Bounds bounds;
  // Both screens need 12.1: the wide one takes it as it is, the tall one divides it by its width
  // over height, 12.1 / 0.5625 = 21.51.
  EXPECT_NEAR(CameraSize::FittedSize(bounds, {1080, 1920}, 5, {}), 21.51f, 0.01f);
  EXPECT_NEAR(CameraSize::FittedSize(bounds, {1920, 1080}, 5, {}), 12.1f, 0.01f);

  TestEngine game;
  Object& holder = SceneRoot().AddChild("camera").SetLocalPosition({3, 4});
  auto& camera = holder.Add<Camera>();
  holder.Add<CameraSize>(CameraSize::Bounds{.center = {1, -2}, .size = {22, 11}});
  game.Step();
  EXPECT_EQ(holder.WorldPosition(), Vec2(1, -2));
  EXPECT_GT(camera.size(), 5);
}

}  // namespace
}  // namespace tilva::legacy
