/*
 * Builds small scenes and inspects the vertices and batches that `Draw` returns for them, without
 * looking at pixels. `Square` makes a sprite whose red value identifies it, and `DrawnBounds`
 * draws the scene and returns the box around what came out. The cases cover order, motion,
 * anchoring, clipping and text, where counters in the fake typesetter show how much work a label
 * caused. A last test, which needs no engine, feeds lines to the picture index check.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/label.h"
#include "engine/draw/picture.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "tests/support/test_engine.h"

namespace tilva {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P2(IsAbout, x, y, "") { return glm::distance(arg, Vec2(x, y)) < .05f; }

struct Drawing : testing::Test {
  /// A plain square that can be told by its `red`.
  static Object& Square(Object& parent, float size, int red = 255) {
    // `red` goes into the top byte of the hex colour, so 3 becomes 0x030000 and comes back as
    // `color[0]` of the vertices. It has to lie between 0 and 255.
    Object& square = parent.AddChild("square").SetSize({size, size});
    square.Add<Sprite>(Color::Hex(red << 16));
    return square;
  }

  Rect DrawnBounds() {
    const auto& vertices = game.engine().Draw().vertices;
    // Starting from the first vertex keeps the origin out of the box unless something is drawn
    // there. If nothing is drawn, `at` throws and the test fails.
    Rect bounds{vertices.at(0).position, vertices.at(0).position};
    for (const DrawList::Vertex& vertex : vertices) bounds = bounds.Including(vertex.position);
    return bounds;
  }

  TestEngine game;
  Object& canvas = SceneRoot().AddChild("canvas").Add<Canvas>(Layer::kHud).object();
};

TEST_F(Drawing, LayersThenOrdersThenTheTreeDecideWhatIsInFront) {
  Object& on_canvas = Square(canvas, 10, 3);
  Square(on_canvas, 10, 4);
  // The layer outweighs the order: -1 on the flight layer still ends up in front of the HUD
  // canvas. The squares are made in a different sequence from the expected one, so creation order
  // cannot give the right answer by chance.
  Square(SceneRoot(), 1, 5).SetSorting(Layer::kFlight, -1);
  Square(SceneRoot(), 1, 2).SetSorting(Layer::kNormal, 1);
  Square(SceneRoot(), 1, 1).SetSorting(Layer::kNormal);
  // The inner square is opaque, but its parent's alpha of 0 applies to it too, so neither of the
  // two adds vertices.
  Square(Square(canvas, 10).SetAlpha(0), 10);
  std::vector<int> order;
  const auto& vertices = game.engine().Draw().vertices;
  // Each square has four vertices of one colour, so the first of every four is enough.
  for (std::size_t first = 0; first < vertices.size(); first += 4) order.push_back(vertices[first].color[0]);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Drawing, ADrawableTakenOffOrPutOnIsSeenAtOnce) {
  Object& square = Square(canvas, 10);
  square.Get<Sprite>()->DestroyComponentNow();
  EXPECT_TRUE(game.engine().Draw().vertices.empty());
  square.Add<Sprite>(kWhite);
  // Two sprites share the object for a moment. Destroying the black one must leave the white one
  // drawn, which gives four vertices, and no frame passes between the change and the drawing.
  square.Add<Sprite>(kBlack).DestroyComponentNow();
  EXPECT_EQ(game.engine().Draw().vertices.size(), 4);
}

TEST_F(Drawing, TellsHowFarTheFastestDrawableWentInAFrameSinceTheLastDrawing) {
  Object& slow = Square(canvas, 10);
  Object& growing = Square(canvas, 10);
  // Each `Draw` also sets the positions that the next one measures from, so leaving out a check
  // here would change the numbers in the following ones.
  EXPECT_EQ(game.engine().Draw().fastest_motion, 0) << "nothing has moved yet";
  game.Step(2);
  // The move is 5 long, by 3 and 4, and is spread over the two frames stepped since the last
  // drawing, which makes 2.5 for a frame.
  slow.SetAnchoredPosition(slow.AnchoredPosition() + Vec2{3, 4});
  EXPECT_FLOAT_EQ(game.engine().Draw().fastest_motion, 2.5f) << "5 in two frames";
  game.Step();
  // Its corners go 10 apart, each 5 from where it was.
  growing.SetScale(2);
  EXPECT_NEAR(game.engine().Draw().fastest_motion, std::hypot(5.f, 5.f), 1e-3f);
  game.Step();
  EXPECT_EQ(game.engine().Draw().fastest_motion, 0);
  // A drawable that went where it is at once, as a cloud that wraps round, has not moved.
  game.Step();
  slow.SetAnchoredPosition(slow.AnchoredPosition() + Vec2{500, 0});
  // Without this call the 500 units would count as motion in that one frame.
  slow.Get<Sprite>()->Jumped();
  EXPECT_EQ(game.engine().Draw().fastest_motion, 0);
}

TEST_F(Drawing, ADrawableThatFailsIsReportedByNameAndTheOthersAreDrawn) {
  struct Failing final : Drawable {
    void Draw(Painter& /*painter*/) override { Fail("no pixels"); }
  };
  // The failing drawable comes before the square in the tree, so the square's four vertices show
  // that drawing goes on after the error.
  canvas.AddChild("broken").Add<Failing>();
  Square(canvas, 10);
  EXPECT_EQ(game.engine().Draw().vertices.size(), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("broken"), HasSubstr("no pixels"))));
}

TEST_F(Drawing, AnchorsFollowTheWindowAndTheCamera) {
  Object& badge = Square(canvas, 100).SetAnchor(anchor::kTopRight).SetPivot(anchor::kTopRight).At(-20, -30);
  SceneRoot().AddChild("camera").At(3, 4).Add<Camera>(8);
  SetWindowSize({450, 2000});
  // The window is too narrow for its height, so the screen takes only part of it: 1080 units over
  // 450 pixels is 2.4 a pixel, and 2400 units fill 1000 of the 2000 pixels. The badge's top right
  // corner is then at 1080 - 20 and 2400 - 30.
  EXPECT_THAT(ScreenSize(), IsAbout(1080, 2400));
  EXPECT_THAT(DrawnBounds().max, IsAbout(1060, 2370));

  SetWindowSize({2000, 960});
  // Here the screen is 540 by 960 pixels, which leaves 730 on either side, and it measures 1080 by
  // 1920 units. The badge's corner at 1060, 1890 less its size of 100 gives the 960, 1790 below.
  EXPECT_THAT(ScreenInWindow().min, IsAbout(730, 0));
  badge.SetParent(SceneRoot());
  EXPECT_THAT(DrawnBounds().min, IsAbout(960, 1790)) << "it keeps its place and size off the canvas";
}

TEST_F(Drawing, ClipsMasksAndFillsCutWhatIsDrawn) {
  Object& window = canvas.AddChild("window").SetSize({200, 100}).SetClips(true);
  Sprite& sprite = *Square(window, 400).Get<Sprite>();
  EXPECT_THAT(DrawnBounds().size(), IsAbout(200, 100));
  // The 400 wide square keeps its left half, which the window cuts to the 100 units left of the
  // centre.
  sprite.SetFill(.5f);
  EXPECT_THAT(DrawnBounds().size(), IsAbout(100, 100));
  sprite.SetMasked(true);
  // The openings reach from -70 to -50 and from -50 to -30. They touch, so they are merged into
  // one of 40 by 30 and the sprite needs a single quad.
  for (const float x : {-60, -40}) canvas.AddChild("cell").At(x, 0).SetSize({20, 30}).Add<SpriteMask>();
  EXPECT_THAT(DrawnBounds().size(), IsAbout(40, 30));
  EXPECT_EQ(game.engine().Draw().vertices.size(), 4) << "openings side by side are one";
}

TEST_F(Drawing, ALabelShrinksToItsBoxAndIsRasterisedOnlyWhenItChanges) {
  Label& label = AddLabel(canvas, "label", "twenty letters wide.", {.size = 40}, {200, 50});
  EXPECT_NEAR(label.TextSize().x, 200, 3);
  for (const char* text : {"one", "one", "two"}) {
    label.SetText(text);
    // Growing by a tenth together with the repeated text must not cause a new rasterising, so
    // three drawings cost two: one for each distinct text.
    label.object().SetScale(label.object().scale() * 1.1f);
    game.engine().Draw();
  }
  EXPECT_EQ(game.typesetter.rasterised, 2);
  EXPECT_EQ(label.Shrink(), 1);
}

TEST_F(Drawing, ALabelDrawnBeforehandShowsTheNearestDrawingUntilItsTextOrBoxChanges) {
  // The density that a label on a canvas is rasterised at in this window.
  const float wanted = std::max(PixelScale(), std::min(PixelScale() * 1.5f, 1.f));
  const auto drawing = [](float density, std::string_view name) {
    // The picture has 100 by 40 pixels. Dividing by the density gives its size in units, so a
    // denser drawing shows smaller pixels and not a larger label.
    return DrawnText::Drawing{density, Picture::Unlisted(name, Vec2(100, 40) / density, {100, 40})};
  };
  const struct {
    std::vector<DrawnText::Drawing> drawings;
    const char* shown;
  } cases[] = {
      {{drawing(wanted / 1.3f, "thin"), drawing(wanted * 1.1f, "near"), drawing(wanted * 1.3f, "dense")},
       "near"},
      {{drawing(wanted, "exact"), drawing(wanted * 1.05f, "near")}, "exact"},
      // Too far from either: the label is set as if it had none.
      {{drawing(wanted / 1.2f, "thin"), drawing(wanted * 1.2f, "dense")}, nullptr},
  };
  for (const auto& [drawings, shown] : cases) {
    SCOPED_TRACE(shown ? shown : "none");
    Label& label = AddLabel(canvas, "label", "a name", {.size = 40}, {200, 0});
    // The box equals the label's own, as the drawing holds for that box alone. The size and the
    // shrink are made up, so finding them on the label proves that they came from here and not
    // from measuring.
    const auto drawn = std::make_shared<DrawnText>(
        DrawnText{.box = {200, 0}, .size = {120, 44}, .shrink = .5f, .drawings = drawings});
    label.SetDrawn(drawn);
    // Cleared after the setup, so that the counts below cover only the drawing.
    game.typesetter.measured = game.typesetter.rasterised = 0;
    const DrawList& list = game.engine().Draw();
    if (shown) {
      // Only reached when `shown` is set, as a string view must not be made from a null pointer.
      const auto chosen = std::ranges::find(drawings, std::string_view(shown),
                                            [](const DrawnText::Drawing& it) { return it.picture.name(); });
      ASSERT_NE(chosen, drawings.end());
      ASSERT_EQ(list.batches.size(), 1);
      EXPECT_EQ(list.batches[0].texture, chosen->picture.texture());
      EXPECT_THAT(DrawnBounds().size(), IsAbout(100 / chosen->density, 40 / chosen->density));
      EXPECT_THAT(label.TextSize(), IsAbout(120, 44));
      EXPECT_EQ(label.Shrink(), .5f);
      EXPECT_EQ(game.typesetter.measured + game.typesetter.rasterised, 0);
    } else {
      EXPECT_EQ(game.typesetter.rasterised, 1);
      EXPECT_EQ(game.typesetter.measured, 0) << "it keeps the size that the text was fitted to";
    }
    // Another box, or another text, and the label is set as any other.
    label.object().SetSize({300, 0});
    game.engine().Draw();
    EXPECT_GT(game.typesetter.measured, 0);
    label.object().SetSize({200, 0});
    label.SetText("another");
    game.engine().Draw();
    // The new box and the new text cost one rasterising each, on top of none when a drawing was
    // used and one when it was not.
    EXPECT_EQ(game.typesetter.rasterised, shown ? 2 : 3);
    // A label left in the scene would add its batch and its vertices to the next case.
    label.object().DestroyNow();
  }
}

TEST(PictureIndex, IsReadWholeAndABadLineIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"a 1 1 0 0 0 0 1 1 0\nb 1 1 0 0 0\n", "art/index.txt, line 2:"},
      {"a 1 1 0 0 0 0 1 1 0\n\nb 1 1 0 0 0 0 1 1 0", "art/index.txt, line 2:"},
      {"a 1 1 0 0 0 0 1 1 0 extra", "art/index.txt, line 1:"},
      {"a 1 1 0 0 0 0 1 1 2", "art/index.txt, line 1:"},
      {"a 1 1 0 0 0 0 1 1 0\na 2 2 0 0 0 0 2 2 0", "art/index.txt, line 2: the name is repeated"}};
  // Copied into strings, because the lines added below are formatted at run time and have to
  // outlive the loops that make them.
  std::vector<std::pair<std::string, std::string>> all(std::begin(cases), std::end(cases));
  // Sizes that would draw nothing, or hide what is drawn with them.
  for (const char* size : {"nan 1", "1 inf", "0 1", "1 -2", "1e20 1", "-nan 1"})
    all.emplace_back(fmt::format("a {} 0 0 0 0 1 1 0", size), "art/index.txt, line 1:");
  for (const char* rims_and_texture : {"nan 0 0 0 1 1", "0 0 -1 0 1 1", "0 0 0 0 0 1", "0 0 0 0 1 -1"})
    all.emplace_back(fmt::format("a 1 1 {} 0", rims_and_texture), "art/index.txt, line 1:");
  for (const auto& [index, complaint] : all) {
    TestFiles files;
    files.extra["art/index.txt"] = index;
    EXPECT_THAT([&] { Picture::CheckIndex(files); }, testing::ThrowsMessage<GameError>(HasSubstr(complaint)))
        << index;
  }
  TestFiles files;
  files.extra["art/index.txt"] = "a 1 1 0 0 0 0 1 1 0\nb 2 3 0 0 0 0 2 3 1\n";
  EXPECT_NO_THROW(Picture::CheckIndex(files));
  // Without the extra index the plain test files pass as well.
  EXPECT_NO_THROW(Picture::CheckIndex(TestFiles()));
}

}  // namespace
}  // namespace tilva
