/*
 * Checks what runs over time: coroutine sequences, tweens, the seeded random series and the wall
 * clock. `Actor` offers sequences that wait, act and write into a diary, often with the frame
 * number, and the tests run the game for some seconds and compare the lines. At 60 frames a second
 * the expected numbers follow from the waits. The tween tests record completions in the same diary
 * and read the object's position part way.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Actor : Component {
  // The arguments are taken by value, so they live in the coroutine's own frame while it waits,
  // after the caller's are gone.
  Sequence Note(Wait wait, std::string what) {
    co_await wait;
    diary->push_back(fmt::format("{} at {}", what, FrameNumber()));
  }

  Sequence Tour() {
    diary->push_back("begun");
    co_await Note(Seconds(.1f), "inner");
    co_await Note(EndOfFrame(), "drawn");
    co_await Note(NextFrame(), "next");
  }

  Sequence ActThenGoOn(Callback<> act) {
    // Lives in the coroutine's frame and is read after `act`, which may have stopped the sequence
    // or destroyed its owner. The frame must therefore last until the next wait.
    const std::string kept(64, 'x');
    co_await NextFrame();
    act();
    diary->push_back(kept.substr(0, 1));
    co_await Note(NextFrame(), "went on");
  }

  Sequence Outer(Callback<> act) {
    co_await ActThenGoOn(act);
    diary->push_back("outer");
  }

  // Set by `NewActor`, which has to happen before a sequence of this actor runs.
  std::vector<std::string>* diary;
};

struct Timing : testing::Test {
  Actor& NewActor() {
    Actor& made = SceneRoot().AddChild("actor").Add<Actor>();
    made.diary = &diary;
    return made;
  }

  // The order of these members counts: `NewActor` needs the engine running and takes the address
  // of the diary.
  std::vector<std::string> diary;
  TestEngine game;
  Actor& actor = NewActor();
  Object& object = actor.object();
};

TEST_F(Timing, ASequenceRunsAtOnceAndThenByItsWaitsEvenWhileDisabled) {
  const Ref running = actor.StartSequence(actor.Tour());
  EXPECT_THAT(diary, ElementsAre("begun"));
  actor.SetEnabled(false);
  game.Run(1);
  // 0.1 s is six frames. The end of the frame is still frame 6, and the wait after it is over in
  // frame 7.
  EXPECT_THAT(diary, ElementsAre("begun", "inner at 6", "drawn at 6", "next at 7"));
  EXPECT_FALSE(running);
}

TEST_F(Timing, DeactivationEndsASequenceForGoodEvenInTheFrameItIsDue) {
  // Set up before the sequence and due in the same frame, so the object goes off and on just
  // before the sequence would go on. Being active again does not bring it back.
  NewActor().After(.1f, [this] { object.SetActive(false).SetActive(true); });
  actor.StartSequence(actor.Note(Seconds(.1f), "due"));
  game.Run(1);
  object.SetActive(false);
  // An inactive object starts nothing: the reference is empty and even "begun" is not written.
  EXPECT_FALSE(actor.StartSequence(actor.Tour()));
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Timing, ASequenceThatStopsItselfOrDestroysItsOwnerReachesItsNextWait) {
  Ref<RunningSequence> running;
  // `act` runs a frame later, by which time `running` has been assigned. The sequence writes its
  // "x" and ends at the next wait, so neither "went on" nor the waiting "outer" follows.
  running = actor.StartSequence(actor.Outer([&] { running->Stop(); }));
  actor.StartSequence(actor.Outer([this] { object.DestroyNow(); }));
  game.Run(1);
  EXPECT_THAT(diary, ElementsAre("x", "x"));
}

TEST_F(Timing, AnErrorEndsItsSequenceWithThoseThatWaitForIt) {
  // The error is thrown in the inner sequence and ends the outer one too, while the other sequence
  // of the same actor carries on.
  actor.StartSequence(actor.Outer([] { Fail("broken"); }));
  actor.StartSequence(actor.Note(NextFrame(), "other"));
  game.Run(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("actor: broken")));
  EXPECT_THAT(diary, ElementsAre("other at 1"));
}

TEST_F(Timing, TheTimeScaleLeavesUnscaledWaitsAlone) {
  SetTimeScale(2);
  actor.StartSequence(actor.Note(Seconds(1), "scaled"));
  actor.StartSequence(actor.Note(UnscaledSeconds(1), "unscaled"));
  game.Run(1);
  EXPECT_THAT(diary, ElementsAre("scaled at 30", "unscaled at 60"));
}

TEST_F(Timing, ATweenStartsFromWhereItsDelayFindsItAndIgnoresInactivity) {
  tween::MoveLocal(object, {10, 0}, 1).WithDelay(.5f).OnComplete([this] { diary.push_back("done"); });
  game.Run(.25f);
  // Moved during the delay, so the tween starts from 2 and not from 0. Half way through, it has
  // done 1 - 0.5 * 0.5 = 0.75 of the remaining 8, which gives 2 + 6 = 8, although the object is
  // inactive.
  object.At(2, 0).SetActive(false);
  game.Run(.75f);
  EXPECT_NEAR(object.LocalPosition().x, 8, 1e-3) << "quadratic-out is three quarters there at half time";
  game.Run(.5f);
  EXPECT_EQ(object.LocalPosition().x, 10);
  EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(Timing, TweensCompleteWithoutDurationButNotWhenPausedKilledOrOrphaned) {
  // The return type is spelled out because a plain `auto` would drop the reference.
  const auto watched = [this](const char* name, float seconds) -> Object& {
    Object& target = SceneRoot().AddChild(name);
    tween::Scale(target, 2, seconds).OnComplete([this, name] { diary.push_back(name); });
    return target;
  };
  watched("instant", 0);
  tween::Kill(watched("killed", .1f));
  watched("orphaned", .1f).Destroy();
  Object& paused = watched("paused", .1f);
  tween::SetPaused(paused, true);
  game.Run(1);
  EXPECT_THAT(diary, ElementsAre("instant"));
  tween::SetPaused(paused, false);
  game.Run(.1f);
  EXPECT_THAT(diary, ElementsAre("instant", "paused"));
}

TEST_F(Timing, APauseStepRunsOnceInPlaceOfTheCompletionAndMayStartTheNextTween) {
  tween::MoveLocal(object, {10, 0}, 1).OnComplete([this] { diary.push_back("completed"); }).OnPause([this] {
    diary.push_back("paused");
    tween::Scale(object, 2, .1f).OnComplete([this] { diary.push_back("next"); });
  });
  // The tween is a quarter through when it is paused. With a pause step it ends there for good,
  // whereas one without, as in the test above, goes on when the pause is lifted.
  game.Run(.25f);
  tween::SetPaused(object, true);
  tween::SetPaused(object, true);
  EXPECT_THAT(diary, ElementsAre("paused"));
  EXPECT_LT(object.LocalPosition().x, 10) << "it ends where it stands";
  tween::SetPaused(object, false);
  game.Run(1.5f);
  EXPECT_THAT(diary, ElementsAre("paused", "next")) << "the paused one does not come back to complete";
}

TEST_F(Timing, APathIsTravelledAtAnEvenSpeed) {
  tween::Path(object, {{3, 0}, {3, 1}}, 1).WithEase(Ease::kLinear);
  game.Run(.5f);
  // The path from the origin is 3 + 1 = 4 long, so half the time is 2 along it. Giving each leg
  // equal time would put the object at 3.
  EXPECT_NEAR(object.WorldPosition().x, 2, 1e-3);
  // Ended before the object is put back, or the first path would go on moving it. The second path
  // is symmetric about its middle point, so half time is at 1, 1.
  tween::Kill(object);
  tween::Path(object.At(0, 0), {{1, 1}, {2, 0}}, 1, tween::PathShape::kCatmullRom).WithEase(Ease::kLinear);
  game.Run(.5f);
  EXPECT_LT(glm::distance(object.WorldPosition(), {1, 1}), 1e-2);
}

TEST(Random, ASeedGivesOneSeriesThatCoversItsRange) {
  Random first(5);
  Random second(5);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) {
    const int value = first.Int(-2, 3);
    EXPECT_EQ(value, second.Int(-2, 3));
    seen.insert(value);
  }
  // The upper bound is left out: 3 is not drawn, and 200 draws meet the five other values. An
  // empty range gives its lower bound.
  EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));
  EXPECT_EQ(first.Int(4, 4), 4);
}

TEST(WallClock, TheLocalViewsFollowTheZone) {
  // The time given is local and the zone is two hours ahead, so UTC is 21:59:59. Sixty frames add
  // the one second that leads into the leap day, a Tuesday, counted as 2 from Sunday as 0.
  ManualClock clock({.year = 2028, .month = 2, .day = 28, .hour = 23, .minute = 59, .second = 59}, 2 * 3600);
  EXPECT_EQ(clock.UtcMilliseconds(), 1'835'387'999'000);
  for (int frame = 0; frame < kFramesPerSecond; ++frame) clock.AdvanceOneFrame();
  const CalendarTime now = clock.LocalTime();
  EXPECT_THAT((std::array{now.month, now.day, now.hour, now.weekday}), ElementsAre(2, 29, 0, 2));
  // The default time is the start of 1970, here in ticks of 100 nanoseconds since the start of
  // year 1.
  EXPECT_EQ(ManualClock({}).LocalTicks(), 621'355'968'000'000'000);
}

}  // namespace
}  // namespace tilva
