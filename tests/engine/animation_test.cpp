/*
 * Plays small clip files on a scene of two objects and checks poses, events, queued clips and the
 * wording of read errors. The fixture puts a script into the engine's in-memory files, adds an
 * `Animator` that reads it, and gathers fired events in `heard`. Tests then start clips, advance
 * the game by frames or seconds and compare `heard` with the exact order expected. The later tests
 * overwrite a file's text and read it through `ClipSet::Named`, matching the error that comes out.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/errors.h"
#include "engine/draw/draw_list.h"
#include "engine/time/game_time.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

constexpr const char* kDoor = R"(
when Knock play shake
when Open = 1 play "open wide"
bone lid
clip shake loop
  lid scale 0: 1, 0.05: 2 3, 0.1: 1
  event 0 start
  event 0.05 middle
clip "open wide" then rest  // a comment
  lid x 0: 0, 1: 200 linear
  event 0.25 ajar
  event 0.75 wide
clip rest
)";

struct Animation : testing::Test {
  Animation() {
    // The text has to be in place before the next line, since the animator is created from the set
    // named door.
    game.files.extra["animation/door.anim"] = kDoor;
    animator = door.Add<Animator>("door");
    for (const char* name : {"start", "middle", "ajar", "wide"}) {
      animator->OnEvent(name, [this, name] { heard.push_back(name); });
    }
  }

  TestEngine game;
  Object& door = SceneRoot().AddChild("door");
  // The name matters: the tracks in the script address this object as lid.
  Object& lid = door.AddChild("lid");
  Ref<Animator> animator;
  std::vector<std::string> heard;
};

TEST_F(Animation, AStatePosesItsObjectsAndGoesOnToTheNext) {
  animator->SetBool("Open", true);
  game.Run(.5f);
  animator->SetBool("Open", true);
  // Neither setting the bool to the value it has nor playing a clip that is not in the set
  // disturbs the running clip. It is half way at 0.5 s, so x is 100 of 200 units, which is 1 cell.
  animator->Play("unknown");
  EXPECT_NEAR(lid.LocalPosition().x, 1, 1e-4) << "100 art units are a cell";
  game.Run(.5f);
  EXPECT_EQ(animator->state(), "rest");
  // The rest clip has no track for lid, so x returns to its unanimated 0 instead of staying at the
  // last key.
  EXPECT_EQ(lid.LocalPosition().x, 0);
  EXPECT_THAT(heard, ElementsAre("ajar", "wide"));
}

TEST_F(Animation, ALongStepSkipsNoEvent) {
  animator->SetTrigger("Knock");
  animator->SetSpeed(1.6f);
  SetTimeScale(10);
  // One frame of 1/60 s at time scale 10 and speed 1.6 covers about 0.267 s of a clip 0.1 s long.
  // That is two full loops and a part of the third, reaching 0.25, so both events fire three
  // times.
  game.Step();
  EXPECT_THAT(heard, ElementsAre("start", "middle", "start", "middle", "start", "middle"));
}

TEST_F(Animation, AHandlerMayDestroyTheAnimatorAndTheStepsOtherEventsStillCome) {
  animator->OnEvent("ajar", [this] { door.DestroyNow(); });
  animator->Play("open wide");
  // At this speed one frame covers about 1.67 s, so ajar at 0.25 and wide at 0.75 fall into the
  // same step. The first destroys the animator, yet the second must still be delivered.
  animator->SetSpeed(100);
  game.Step();
  EXPECT_THAT(heard, ElementsAre("ajar", "wide"));
}

TEST_F(Animation, ItPlaysBackwardsAndHoldsStillWhileDisabled) {
  // Playback starts at 1 and runs down: 0.5 s passes wide at 0.75, the disabled second moves
  // nothing, and 0.4 s more goes from 0.5 to 0.1 past ajar at 0.25.
  animator->SetSpeed(-1);
  animator->Play("open wide", 1);
  game.Run(.5f);
  animator->SetEnabled(false);
  game.Run(1);
  EXPECT_NEAR(lid.LocalPosition().x, 1, 1e-4);
  animator->SetEnabled(true);
  game.Run(.4f);
  EXPECT_THAT(heard, ElementsAre("wide", "ajar"));
}

TEST_F(Animation, ARigPlaysItsQueueAndCompletesOnEveryLoop) {
  Rig& rig = door.Add<Rig>("door");
  rig.completed.Connect([this](std::string_view clip) { heard.emplace_back(clip); });
  rig.Set(0, "open wide", false);
  rig.Queue(0, "shake", true);
  // The first clip ends at 1.0 s and the looping one, 0.1 s long, completes at 1.1 and 1.2. The
  // next completion would come at 1.3.
  game.Run(1.25f);
  EXPECT_THAT(heard, ElementsAre("open wide", "shake", "shake"));
  // Unlike the animator's `Play`, a rig throws for a clip that it does not have.
  EXPECT_THROW(rig.Set(1, "unknown", false), GameError);
}

TEST_F(Animation, ARigShowsAnotherPictureOnABoneUntilItsOwnIsGivenBack) {
  game.files.extra["animation/cracked.anim"] =
      "bone crack picture ui/pointer\nbone body picture ui/pointer\n";
  Rig& rig = SceneRoot().AddChild("fish").Add<Rig>("cracked");
  // A picture on a bone is drawn as one quad of four vertices, so the count tells how many bones
  // show something.
  const auto quads = [this] { return game.engine().Draw().vertices.size() / 4; };
  EXPECT_EQ(quads(), 2);
  EXPECT_TRUE(rig.SetBonePicture("crack", ""));
  EXPECT_EQ(quads(), 1);
  // The set has no bone called fin, and that is told by the return value, not by an exception.
  EXPECT_FALSE(rig.SetBonePicture("fin", "ui/pointer"));
  rig.ClearBonePictures();
  EXPECT_EQ(quads(), 2);
}

TEST_F(Animation, AFaultInAFileIsToldWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"clip a\n  lid size 0: 1", "bad.anim:2: \"size\" is not a property"},
      {"clip a\n  lid x 1: 0, 0: 1", "bad.anim:2: the keys go back in time"},
      {"clip a\n  lid position 0: 1", "bad.anim:2: the line ends too early"},
      {"clap a", "bad.anim:1: \"clap\" is not expected"},
      {"clip a then b", "there is no clip b"},
      {"bone a on b\nbone b on a", "hangs on nothing"},
      {"include bad", "includes itself"},
      {"when a = 1e30 play b\nclip b", "bad.anim:1: \"1e30\" is not a whole number"},
      {"when a = 0.5 play b\nclip b", "bad.anim:1: \"0.5\" is not a whole number"},
      {"clip a\nclip a", "bad.anim:2: the clip a comes twice"},
      {"bone a\nbone a", "bad.anim:2: the bone a comes twice"},
      {"clip a\n  lid x 0: 1\n  lid x 0: 2", "bad.anim:3: the clip a moves lid x twice"},
      {"clip a\n  lid alpha 0: nan", "bad.anim:2: \"nan\" is not a number"},
      {"clip a\n  lid x 0: 1, inf: 2", "bad.anim:2: \"inf\" is not a number"},
      {"clip a -1", "bad.anim:1: the clip a is shorter than nothing"},
      {"bone a alpha nan", "bad.anim:1: \"nan\" is not a number"},
  };
  // The same name is read again with new text in each round, so a failed read must leave nothing
  // behind under that name, or a later case would get an earlier message.
  for (const auto& [text, message] : cases) {
    game.files.extra["animation/bad.anim"] = text;
    EXPECT_THAT([] { ClipSet::Named("bad"); }, ThrowsMessage<GameError>(HasSubstr(message))) << text;
  }
}

TEST_F(Animation, AFaultOfAnIncludedFileNamesThatFileAlone) {
  game.files.extra["animation/cut.anim"] = "clip a\n  lid position 0: 1";
  game.files.extra["animation/dangling.anim"] = "bone a on gone";
  // The whole message is compared here, so the including file must not appear in it. An include
  // that cannot be found is the includer's own fault, though, and is told with the line of the
  // include. The first pair is spelled out because the element type is deduced from it.
  for (const auto& [text, message] :
       {std::pair{"include cut\nclip b", "animation/cut.anim:2: the line ends too early"},
        {"include dangling", "animation/dangling.anim: the bone a hangs on nothing"},
        {"clip b\ninclude gone", "animation/whole.anim:2: there is no file animation/gone.anim"}}) {
    game.files.extra["animation/whole.anim"] = text;
    EXPECT_THAT([] { ClipSet::Named("whole"); }, ThrowsMessage<GameError>(testing::StrEq(message))) << text;
  }
}

TEST_F(Animation, AFaultIsToldInOnePrintableLine) {
  // Control bytes, a UTF-8 lead byte without its continuation and, from the loop, lone
  // continuation bytes: none of these may reach the message raw. The 300 bytes also force it to be
  // cut, as it must stay under 120.
  std::string bytes = "\x01\xff\x1b[2J\v\f\xc3Z";
  while (bytes.size() < 300) bytes += "\x80Z";
  game.files.extra["animation/bad.anim"] = "clip a\n  lid " + bytes + " 0: 1";
  try {
    ClipSet::Named("bad");
    FAIL() << "read";
  } catch (const GameError& error) {
    const std::string message = error.what();
    EXPECT_THAT(message, StartsWith("animation/bad.anim:2: \"\\x01\\xff\\x1b[2J"));
    EXPECT_LT(message.size(), 120u);
    // Where `char` is signed, bytes from 0x80 up are negative and fail the lower bound; where it
    // is unsigned, they fail the upper one.
    EXPECT_TRUE(std::ranges::all_of(message, [](char c) { return c >= 0x20 && c < 0x7f; })) << message;
  }
  // Whole characters of other scripts are shown as they are.
  game.files.extra["animation/bad.anim"] = "clip a\n  lid 角 0: 1";
  EXPECT_THAT([] { ClipSet::Named("bad"); }, ThrowsMessage<GameError>(HasSubstr("\"角\" is not a property")));
}

}  // namespace
}  // namespace tilva
