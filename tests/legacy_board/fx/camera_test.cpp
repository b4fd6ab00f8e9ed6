/*
 * Plays a small board frame by frame and measures how far the main camera's object strays from its
 * local origin. One game runs through three phases: at rest, after a bomb is set off, and after
 * the "Win" trigger. Each phase starts from where the one before left the camera, so it has to be
 * back at exactly zero before the next is measured.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

constexpr double kFrame = 1.0 / 60;

/// The farthest the camera strays from its place, and where it stands at the end, over `seconds`.
struct Path {
  float farthest = 0;
  Vec2 last;
};

Path Follow(LegacyGame& game, Object& camera, double seconds) {
  Path path;
  for (double t = 0; t <= seconds; t += kFrame) {
    game.Step();
    path.last = camera.LocalPosition();
    // The distance is taken from the local origin, so it means "strayed" only for a camera whose
    // resting place is zero.
    path.farthest = std::max(path.farthest, glm::length(path.last));
  }
  return path;
}

TEST(LegacyCamera, ABombShakesTheCameraAndAWinLiftsItAndBothComeBackToRest) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA"});
  // Rows are written from the top, so index 2 of five is board row 4 - 2 = 2, the cell clicked
  // below.
  level["board"]["obj"][2][3] = "A#@#3#@";
  LegacyGame game(level);
  game.Do("settle");
  Object& camera = legacy::TheLevel().gameManager->cameraAnim->object();
  ASSERT_EQ(&camera, &Camera::Main()->object());
  EXPECT_EQ(Follow(game, camera, 0.5).farthest, 0) << "a camera at rest stays put";

  legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(2, 3));
  const Path shake = Follow(game, camera, 0.6);
  EXPECT_GT(shake.farthest, 0.05f) << "the blast shakes the view";
  EXPECT_LT(shake.farthest, 0.76f) << "by less than a cell";
  EXPECT_EQ(shake.last, Vec2()) << "and lets it come back";

  game.Do("settle");
  legacy::TheLevel().gameManager->cameraAnim->SetTrigger("Win");
  const Path win = Follow(game, camera, 1);
  EXPECT_GT(win.farthest, 0.05f);
  EXPECT_EQ(win.last, Vec2());
}

}  // namespace
}  // namespace tilva::legacy
