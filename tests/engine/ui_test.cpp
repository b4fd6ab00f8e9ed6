/*
 * Feeds queued pointer, key and wheel input to interface objects under one canvas and checks how
 * they answer. The helpers turn canvas points into screen points, queue the events and step the
 * engine until the queue is empty, so a test can look at the outcome right after a tap or drag.
 * Button callbacks append their names to a shared log, which shows both what was hit and in what
 * order.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_queries.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Points are from the middle of the screen, like the places of the canvas's children.
class UiTest : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{540, 960};

  UiTest() { canvas.Add<Canvas>(Layer::kPanel); }

  Button& AddButton(Object& parent, const std::string& name, Vec2 size = {200, 100}) {
    return parent.AddChild(name).SetSize(size).Add<Button>([this, name] { log.push_back(name); });
  }

  /// Ten buttons, 100 high, in a window 400 high.
  ScrollView& AddList(Object& parent) {
    // With ten rows of 100 in a window of 400 the content can move 600, so a shift of 60 changes
    // the normalised position by 0.1.
    auto& list = parent.AddChild("list").SetSize({400, 400}).Add<ScrollView>();
    list.content().Add<StackLayout>(StackOptions{.fits = true});
    for (int row = 0; row < 10; ++row) AddButton(list.content(), std::to_string(row));
    game.Step();
    return list;
  }

  void Flush() {
    while (input().HasQueuedEvents()) game.Step();
  }

  // Rest frames pass with the pointer held still before the release, which lets the speed of the
  // drag die away; with none, a list goes on gliding.
  void Drag(Vec2 from, Vec2 to, int rest_frames = 0) {
    input().MovePointer(kMiddle + from);
    input().SetButton(PointerButton::kPrimary, true);
    input().MovePointer(kMiddle + to);
    Flush();
    game.Step(rest_frames);
    input().SetButton(PointerButton::kPrimary, false);
    Flush();
  }

  void Tap(Vec2 point) { Drag(point, point); }

  void Strike(Key key) {
    input().SetKey(key, true);
    input().SetKey(key, false);
    Flush();
  }

  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const ReachableButton& button : ReachableButtons()) names.push_back(button.object->name());
    return names;
  }

  // Comes before the canvas, whose initialiser needs the scene root of a running engine.
  TestEngine game;
  Object& canvas = SceneRoot().AddChild("canvas");
  std::vector<std::string> log;
};

TEST_F(UiTest, TheButtonDrawnLastTakesTheTap) {
  Button& raised = AddButton(canvas, "raised");
  raised.object().SetSorting(Layer::kPanel, 1);
  AddButton(canvas, "first");
  Button& second = AddButton(canvas, "second");
  Tap({});
  raised.object().SetActive(false);
  Tap({});
  second.object().SetScale(0);
  Tap({});
  // The press lands on the button, but the release 300 to the right is outside its half width of
  // 100, so nothing is logged.
  Drag({}, {300, 0});
  EXPECT_THAT(log, ElementsAre("raised", "second", "first"));
}

TEST_F(UiTest, WhatIsInertOrSwitchedOffStillBlocks) {
  AddButton(canvas, "under");
  Object& panel = canvas.AddChild("panel");
  auto& group = panel.Add<InputGroup>();
  Button& over = AddButton(panel, "over");
  over.SetInteractable(false);
  Tap({});
  over.SetInteractable(true);
  group.interactable = false;
  Tap({});
  EXPECT_TRUE(IsPointerOverUi());
  EXPECT_THAT(Reachable(), IsEmpty());
  // Until now the inert button took the tap away from the one below; a group that does not block
  // lets it through.
  group.blocks = false;
  Tap({});
  EXPECT_THAT(log, ElementsAre("under"));
}

TEST_F(UiTest, EveryTargetOfAnObjectHearsThoughOneFails) {
  Object& object = canvas.AddChild("both").SetSize({100, 100});
  object.Add<Button>([] { Fail("broken"); });
  auto& toggle = object.Add<Toggle>();
  Tap({});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(UiTest, ADragScrollsTheListAndLetsGoOfTheButton) {
  ScrollView& list = AddList(canvas);
  auto& listener = list.content().Find("3")->Add<PointerListener>();
  listener.released.Connect([this](const PointerEvent&) { log.push_back("released"); });
  listener.left.Connect([this](const PointerEvent&) { log.push_back("left"); });
  EXPECT_THAT(Reachable(), ElementsAre("0", "1", "2", "3"));
  Tap({0, -250});

  // Row 3 spans -100 to -200, so the press starts on it. After the shift of 60, row 4 spans -140
  // to -240 and the tap at -190 hits it.
  Drag({0, -150}, {0, -90}, 30);
  game.Run(1);
  EXPECT_NEAR(list.NormalisedPosition().y, .9f, 1e-3);
  Tap({0, -190});
  EXPECT_THAT(log, testing::UnorderedElementsAre("released", "left", "4"));
}

TEST_F(UiTest, AListGlidesSpringsBackAndFollowsTheWheel) {
  ScrollView& list = AddList(canvas);
  Drag({0, 0}, {0, 60});
  game.Run(3);
  EXPECT_LT(list.NormalisedPosition().y, .7f);

  list.SetNormalisedPosition({0, 1});
  // Pulling down at the top end carries the content past it: 1.05 means more than 30 beyond, and a
  // second later it is back at 1.
  Drag({0, 150}, {0, -150}, 30);
  EXPECT_GT(list.NormalisedPosition().y, 1.05f);
  game.Run(1);
  EXPECT_FLOAT_EQ(list.NormalisedPosition().y, 1);

  input().TurnWheel(-20);
  game.Run(1);
  EXPECT_NEAR(list.NormalisedPosition().y, 0, 1e-4);
  list.ScrollTo(*list.content().Find("4"));
  EXPECT_NEAR(list.content().Find("4")->WorldPosition().y, 0, 1e-4);
}

TEST_F(UiTest, NestedViewsShareDragsByDirection) {
  auto& pages = canvas.AddChild("pages").SetSize({400, 400}).Add<ScrollView>(Axes::kHorizontal);
  pages.content().SetSize({800, 400});
  ScrollView& list = AddList(pages.content());
  // The drag goes 100 sideways out of a range of 400, hence 0.25; its smaller upward part of 30
  // must not reach the inner list.
  Drag({150, 0}, {50, 30}, 30);
  EXPECT_NEAR(pages.NormalisedPosition().x, .25f, 1e-3);
  EXPECT_FLOAT_EQ(list.NormalisedPosition().y, 1);
}

TEST_F(UiTest, QueriesFindTheFreeEdgeOfAButtonAndOnlyShownLabels) {
  AddButton(canvas, "wide", {600, 100});
  canvas.AddChild("cover").SetSize({400, 400}).Add<InputBlocker>();
  ASSERT_THAT(ReachableButtons(), SizeIs(1));
  Tap(ReachableButtons().front().screen_point - kMiddle);
  EXPECT_THAT(log, ElementsAre("wide"));

  Label& shown = AddLabel(canvas, "shown", "a", {});
  AddLabel(canvas.AddChild("faded").SetAlpha(0), "text", "b", {});
  AddLabel(canvas, "away", "c", {}).object().At(2000, 0);
  EXPECT_THAT(VisibleLabels(), ElementsAre(&shown));
}

TEST_F(UiTest, ASliderKeepsToItsStepsAndEnds) {
  auto& slider = canvas.AddChild("slider").SetSize({400, 60}).Add<Slider>(0.f, 10.f, 1.f);
  // From the left end this is 125 of 400, which gives 3.125 on a scale of 10 and snaps to 3.
  Tap({-75, 0});
  EXPECT_EQ(slider.value(), 3);
  Drag({}, {500, 300});
  EXPECT_EQ(slider.value(), 10);
}

TEST_F(UiTest, AGridCentresItsLastRowAndSkipsHiddenChildren) {
  Object& grid = canvas.AddChild("grid");
  grid.Add<GridLayout>(
      GridOptions{.columns = 2, .cell = {100, 100}, .spacing = {20, 20}, .centres_rows = true, .fits = true});
  for (const char* name : {"a", "hidden", "b", "c"}) grid.AddChild(name);
  grid.Find("hidden")->SetActive(false);
  game.Step();
  EXPECT_EQ(grid.Size().y, 220);
  // Cell centres lie 60 from the middle, half a cell and half a gap; c is alone in its row and so
  // moves to x 0.
  EXPECT_EQ(grid.Find("b")->LocalPosition(), Vec2(60, 60));
  EXPECT_EQ(grid.Find("c")->LocalPosition(), Vec2(0, -60));
}

TEST_F(UiTest, AFieldEditsWholeCharactersWithinItsLimit) {
  Object& box = canvas.AddChild("field").SetSize({600, 100});
  Label& label = AddLabel(box, "text", "", {});
  auto& field = box.Add<TextInput>(label);
  field.SetLimit(4);
  field.on_end_edit.Connect([this](const std::string& text) { log.push_back(text); });
  Tap({});
  // The line break and the stray byte are dropped, and the limit of 4 then keeps é, 魚, a and b.
  // Two steps left put the caret after 魚, which the backspace removes.
  input().Type("é\n\xff魚ab-too long");
  Strike(Key::kLeft);
  Strike(Key::kLeft);
  Strike(Key::kBackspace);
  EXPECT_EQ(field.text(), "éab");

  input().Compose("mizu");
  Strike(Key::kBackspace);
  EXPECT_EQ(label.text(), "émizuab");
  input().Type("水");
  Flush();
  Tap({0, 500});
  EXPECT_FALSE(IsTyping());
  EXPECT_THAT(log, ElementsAre("é水ab"));
}

}  // namespace
}  // namespace tilva
