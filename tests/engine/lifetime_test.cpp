/*
 * Pins down when components are created, started, updated and destroyed, and what may be changed
 * while that goes on. `Witness` writes a line into a shared diary from each hook and runs a
 * callback in its update, through which a test can destroy or change things in mid-frame. A test
 * steps the engine, takes the diary and compares the exact sequence, so an extra, absent or
 * misplaced hook shows. The last tests do the same for signals, callbacks and statics that belong
 * to a game.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/core/game_static.h"
#include "engine/core/signal.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes its hooks into a diary, and does what the test asks in its update.
struct Witness : Component {
  Witness(Diary& into, std::string called) : diary(into), name(std::move(called)) {}

  void OnCreate() override { diary.push_back("create " + name); }
  void OnStart() override { diary.push_back("start " + name); }
  void OnUpdate() override {
    // Runs before the line is written: what the callback causes stands above this update in the
    // diary, and an update whose callback throws leaves no line.
    on_update();
    diary.push_back("update " + name);
  }
  void OnDestroy() override { diary.push_back("destroy " + name); }

  Diary& diary;
  std::string name;
  Callback<> on_update;
};

/// Naps on `counter` after each of its updates.
struct Napper : Witness {
  Napper(Diary& into, std::string called, const std::uint64_t& on)
      : Witness(into, std::move(called)), counter(on) {}

  void OnUpdate() override {
    Witness::OnUpdate();
    NapUntilChanged(counter);
  }
  using Component::Wake;

  // Kept by reference, so the counter has to outlive the napper's updates.
  const std::uint64_t& counter;
};

struct Lifetime : testing::Test {
  Witness& Add(const std::string& name, Object& parent = SceneRoot()) {
    return parent.AddChild(name).Add<Witness>(diary, name);
  }
  // Hands over the lines and leaves the diary empty, so the next check sees only what came after.
  Diary Take() { return std::exchange(diary, {}); }

  // Declared before the engine and therefore destroyed after it, so hooks that run while the
  // engine goes down still have a diary to write to.
  Diary diary;
  TestEngine game;
};

TEST_F(Lifetime, ASceneIsCreatedWholeBeforeAnythingStarts) {
  RegisterScene("first", [&](Object& root) {
    Object& early = root.AddChild("early");
    // The name is changed after the component was added, and the diary shows the new one.
    // `OnCreate` thus waits until the whole scene has been set up.
    Add("a", root).name = "a, set up";
    Add("b", early);
    Add("hidden", root.AddChild("off").SetActive(false));
  });
  LoadScene("first");
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("create a, set up", "create b", "start a, set up", "start b",
                                  "update a, set up", "update b"));
  // A component under an inactive object gets no hook at all until the object is activated. Then
  // it is created at once, while its start is still to come.
  SceneRoot().Find("off")->SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("create hidden"));
}

TEST_F(Lifetime, OnlyKeptObjectsOutliveTheirScene) {
  RegisterScene("next", [](Object&) {});
  const Ref lost = Add("lost");
  const Ref kept = Add("kept");
  KeepAcrossScenes(kept->object());
  game.Step();
  Take();
  LoadScene("next");
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("destroy lost", "update kept"));
  EXPECT_FALSE(lost);
  // A reference to something destroyed tests false, and going through it throws instead of
  // reaching freed memory.
  EXPECT_THROW(lost->object(), GameError);
}

TEST_F(Lifetime, UpdatesKeepTheOrderOfCreationAfterARest) {
  Witness& first = Add("first");
  Add("second");
  game.Step();
  first.SetEnabled(false);
  game.Step(2);
  first.SetEnabled(true);
  Take();
  game.Step();
  // Enabling puts the component back in its old place, not at the end, and does not start it
  // again.
  EXPECT_THAT(Take(), ElementsAre("update first", "update second"));
}

TEST_F(Lifetime, ANapEndsInItsTurnWhenItsCounterOrItsPlaceChanges) {
  std::uint64_t counter = 0;
  Witness& before = Add("before");
  Object& holder = SceneRoot().AddChild("holder");
  Napper& napper = holder.AddChild("napper").Add<Napper>(diary, "napper", counter);
  Add("after");
  // After these frames the napper has had its first updates and is at rest, as the next frame
  // shows.
  game.Step(2);
  Take();
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("update before", "update after"));

  // Changed earlier in the same frame: it wakes in its place.
  before.on_update = [&] { ++counter; };
  game.Step(2);
  EXPECT_THAT(Take(), ElementsAre("update before", "update napper", "update after", "update before",
                                  "update napper", "update after"));
  before.on_update = [] {};
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("update before", "update after"));

  const auto once_more = [&] {
    game.Step(2);
    return Take();
  };
  // Only the parent moves, but that moves the napper's place in the world too. Each kind of waking
  // gives one update, and in the second frame the napper is asleep again.
  holder.SetLocalPosition({0, 1});
  EXPECT_THAT(once_more(),
              ElementsAre("update before", "update napper", "update after", "update before", "update after"));
  napper.Wake();
  EXPECT_THAT(once_more(),
              ElementsAre("update before", "update napper", "update after", "update before", "update after"));
  napper.SetEnabled(false);
  napper.SetEnabled(true);
  EXPECT_THAT(once_more(),
              ElementsAre("update before", "update napper", "update after", "update before", "update after"));
}

TEST_F(Lifetime, DestroyStopsUpdatesNowAndTakesEffectAtTheEndOfTheFrame) {
  Witness& killer = Add("killer");
  const Ref victim = Add("victim");
  game.Step();
  killer.on_update = [&] {
    victim->object().Destroy();
    // Asking twice must not destroy twice. The reference holds until the end of the frame, but the
    // victim, whose turn would come after the killer's, gets no update any more.
    victim->object().Destroy();
    EXPECT_TRUE(victim);
  };
  Take();
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("update killer", "destroy victim"));
  EXPECT_FALSE(victim);
}

TEST_F(Lifetime, AComponentThatDestroysItselfRunsOn) {
  const Ref self = Add("self");
  Ref<Witness> heir;
  self->on_update = [&] {
    // The destroy hook runs inside this call, yet the witness goes on and reads its own name and
    // diary afterwards. Its memory must therefore last until the update returns.
    self->object().DestroyNow();
    heir = Add("heir");
    EXPECT_FALSE(self) << "a new entity must not bring an old reference back";
  };
  Take();
  game.Step();
  EXPECT_THAT(Take(), ElementsAre("start self", "destroy self", "create heir", "update self"));
  EXPECT_TRUE(heir);
}

TEST_F(Lifetime, ADelayedDestroyLetsItRunUntilThen) {
  const Ref doomed = Add("doomed");
  doomed->DestroyComponent(.1f);
  // A tenth of a second is six frames at 60 a second: it still runs after five and is gone after
  // the sixth. Only the component goes, while its object stays.
  game.Step(5);
  EXPECT_TRUE(doomed->IsRunning());
  game.Step();
  EXPECT_FALSE(doomed);
  EXPECT_NE(SceneRoot().Find("doomed"), nullptr);
}

TEST_F(Lifetime, AChildMovedOutOfADoomedParentSurvives) {
  Object& parent = SceneRoot().AddChild("parent");
  const Ref child = Add("child", parent);
  parent.Destroy();
  // The parent is destroyed at the end of the frame with the children that it has then, so moving
  // the child out before that is enough.
  child->object().SetParent(SceneRoot());
  game.Step(2);
  EXPECT_TRUE(child->IsRunning());
}

TEST_F(Lifetime, AnErrorEndsOnlyItsOwnHook) {
  Add("faulty").on_update = [] { Fail("broken"); };
  Add("sound");
  game.Step();
  EXPECT_THAT(TakeErrors(), ElementsAre("update of faulty: broken"));
  EXPECT_EQ(Take().back(), "update sound");
}

TEST_F(Lifetime, ATemplateThatFailsLeavesNothingBehind) {
  const auto faulty = [&](Object& object) {
    Add("part", object);
    Fail("broken");
  };
  // The error reaches the caller and the half-built object is removed. The part was never created
  // in the sense of `OnCreate`, so there is no destroy line either.
  EXPECT_THROW(SceneRoot().Spawn("thing", faulty), GameError);
  EXPECT_THAT(SceneRoot().children(), IsEmpty());
  EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Lifetime, HandlersMayChangeTheirSignalAndDieWithTheirOwner) {
  Signal<int> signal;
  Witness& owner = Add("owner");
  Take();
  signal.Connect(&owner, [&](int) { diary.push_back("of the dead"); });
  // The handler reads `note` after `Clear` has removed the handler itself. A string of 64
  // characters lies on the heap in the common libraries, so freeing the handler too early would
  // show up here.
  signal.Connect([&, note = std::string(64, 'x')](int) {
    signal.Clear();
    signal.Connect([&](int) { diary.push_back("new"); });
    diary.push_back(note.substr(0, 1));
  });
  signal.Connect([&](int) { diary.push_back("last"); });
  owner.DestroyComponentNow();
  // This round goes through the handlers connected when it began, without the dead owner's: "last"
  // still runs although it was cleared, and "new" waits for the second call.
  signal(1);
  signal(2);
  EXPECT_THAT(Take(), ElementsAre("destroy owner", "x", "last", "new"));
}

TEST_F(Lifetime, ACallbackMayClearItself) {
  Callback<> slot;
  slot = [&, note = std::string(64, 'x')] {
    // The assignment replaces the callable that is running, which must stay alive until it returns
    // because it reads `note` next. The second call finds the slot empty and does nothing.
    slot = {};
    diary.push_back(note);
  };
  slot();
  slot();
  EXPECT_THAT(diary, ElementsAre(HasSubstr("xxx")));
}

TEST_F(Lifetime, ANewGameFindsItsStaticsFresh) {
  // Bound once for the whole process, so the reference must stay good over a restart, which puts
  // the value back to 7.
  static int& visits = GameStatic(7);
  const Ref old = Add("old");
  ++visits;
  game.Restart();
  EXPECT_EQ(visits, 7);
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace tilva
