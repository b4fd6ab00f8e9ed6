/*
 * Steps a small test game and compares swaying objects with a live one that moves freely. Objects
 * in a test share one motion, so they agree exactly when they show the same moment of the game's
 * clock. That clock, and not the time an object has been active, decides the expected pose.
 * Drawing is switched on before the first step and off again at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/draw/drawable.h"
#include "engine/time/game_time.h"
#include "foundation/scenery/sway.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

TEST(SwayTest, ASlowSwayShowsThePoseOfEverySixthFrameWhileHeldAndOfEachFrameOnceLetGo) {
  TestEngine game;
  SetDrawing(true);
  Object& live = SceneRoot().AddChild("live");
  live.Add<Sway>(Sway::Motion{.period = 2, .turn = 10, .lag = .1f});
  Object& slow = SceneRoot().AddChild("slow");
  slow.Add<Sway>(Sway::Motion{.period = 2, .turn = 10, .lag = .1f, .slow = true});
  game.Step(3);
  EXPECT_EQ(slow.rotation(), live.rotation());

  SetSlowPosesHeld(true);
  std::vector<std::int64_t> changed_in;
  float shown = slow.rotation();
  for (int frame = 0; frame < 60; ++frame) {
    game.Step();
    if (slow.rotation() == shown) continue;
    shown = slow.rotation();
    changed_in.push_back(FrameNumber());
    // The pose of that moment of the game's clock, as the live one shows it.
    EXPECT_EQ(slow.rotation(), live.rotation()) << FrameNumber();
  }
  // The first frame held takes its own pose; the rest keep to the same frames.
  ASSERT_GE(changed_in.size(), 60 / kFramesBetweenSlowPoses);
  // With six frames between poses, 60 steps give 10 changes, or 11 when the first held frame adds
  // one of its own.
  ASSERT_LE(changed_in.size(), 60 / kFramesBetweenSlowPoses + 1);
  // Starts at 2 because the first change need not fall on a refresh frame, so the gap after it may
  // be shorter.
  for (std::size_t index = 2; index < changed_in.size(); ++index)
    EXPECT_EQ(changed_in[index] - changed_in[index - 1], kFramesBetweenSlowPoses);

  // A touch lets go at once, between two refreshes.
  while ((FrameNumber() + 1) % kFramesBetweenSlowPoses != kFramesBetweenSlowPoses / 2) game.Step();
  // With six frames between poses, the loop above stops where the next frame number leaves 3, so
  // the match below cannot come from a regular refresh.
  SetSlowPosesHeld(false);
  game.Step();
  EXPECT_EQ(slow.rotation(), live.rotation());
  SetDrawing(false);
}

TEST(SwayTest, ASwayHoldsStillWhileItsObjectIsAwayAndKeepsToTheClockOnceBackOrInTheNextGame) {
  TestEngine game;
  SetDrawing(true);
  constexpr Sway::Motion kMotion{.period = 2, .turn = 10, .shift = {4, 0}, .lag = .1f};
  Object& live = SceneRoot().AddChild("live");
  live.Add<Sway>(kMotion);
  Object& away = SceneRoot().AddChild("away");
  away.Add<Sway>(kMotion);
  Object& gone = SceneRoot().AddChild("gone");
  gone.Add<Sway>(kMotion);
  game.Step(3);
  EXPECT_EQ(away.rotation(), live.rotation());

  away.SetActive(false);
  gone.Destroy();
  const float held = away.rotation();
  game.Step(10);
  EXPECT_EQ(away.rotation(), held);
  EXPECT_NE(live.rotation(), held);

  away.SetActive(true);
  Object& late = SceneRoot().AddChild("late");
  late.Add<Sway>(kMotion);
  EXPECT_EQ(late.rotation(), 0);
  // One step is enough for both: the returning sway must not resume from its held pose, nor the
  // new one start its cycle from zero.
  game.Step();
  for (const Object* object : {&away, &late}) {
    EXPECT_EQ(object->rotation(), live.rotation()) << object->name();
    EXPECT_EQ(object->AnchoredPosition(), live.AnchoredPosition()) << object->name();
  }

  game.Restart();
  SetDrawing(true);
  Object& again = SceneRoot().AddChild("again");
  again.Add<Sway>(kMotion);
  game.Step(5);
  EXPECT_NE(again.rotation(), 0);
  SetDrawing(false);
}

}  // namespace
}  // namespace tilva
