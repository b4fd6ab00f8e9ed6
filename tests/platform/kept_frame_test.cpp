#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "platform/graphics/offscreen_renderer.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

struct TexturedBox final : Drawable {
  void Draw(Painter& painter) override { painter.Quad(&texture, object().LocalRect()); }

  Texture texture;
};

Bitmap Plain(Vec2i size, std::array<std::uint8_t, 4> colour) {
  Bitmap bitmap{size.x, size.y};
  for (int pixel = 0; pixel < size.x * size.y; ++pixel)
    bitmap.pixels.insert(bitmap.pixels.end(), colour.begin(), colour.end());
  return bitmap;
}

/// Each frame is drawn with only its changes into the kept frame, and then whole, and the two are compared:
/// with the frame kept in the window, which the software driver that draws the tests keeps, and in a texture.
class KeptFrameTest : public testing::TestWithParam<bool> {
 protected:
  KeptFrameTest() {
    game.Boot();
    canvas = SceneRoot().AddChild("canvas");
    canvas->Add<Canvas>(Layer::kHud);
    renderer().SetKeepingInWindow(InWindow());
    renderer().SetRedrawingChanges(true);
  }

  static bool InWindow() { return GetParam(); }

  Renderer& renderer() { return game.ShotRenderer().renderer(); }
  double WindowPixels() {
    const Vec2i size = renderer().PixelSize();
    return double(size.x) * size.y;
  }

  /// Draws a frame both ways, and shows it; false if they differ.
  bool DrawnAlike() {
    const Bitmap changes = game.Shot();
    const Bitmap whole = renderer().ReadPixelsDrawnWhole();
    renderer().Present();
    return changes.width == whole.width && changes.height == whole.height && changes.pixels == whole.pixels;
  }

  /// Draws a frame with only its changes, and shows it.
  Bitmap Shown() {
    Bitmap shot = game.Shot();
    renderer().Present();
    return shot;
  }

  TestGame game{{.start = {.first_scene = ""}, .size = {300, 480}}};
  Ref<Object> canvas;
};

TEST_P(KeptFrameTest, PaintsOnlyWhatChangedAndShowsWhatTheWholeFrameWould) {
  canvas->AddChild("backdrop").Stretch().Add<Sprite>("home/caustics").SetColor(Color::Hex(0x3080c0));
  for (int cell = 0; cell < 30; ++cell) {
    AddSprite(*canvas, "piece", cell % 2 ? "pieces/red_piece" : "pieces/blue_piece")
        .object()
        .At(-450 + cell % 6 * 180, -700 + cell / 6 * 180)
        .SetRotation(cell * 7.f);
  }
  Object& fish = AddSprite(*canvas, "fish", "pieces/bomb").object();
  Sprite& glow = AddSprite(*canvas, "glow", "ui/glow");
  glow.SetAdditive(true);
  glow.object().SetScale(2.5f);
  Label& counter = AddLabel(*canvas, "counter", "0", {.size = 90});
  counter.object().At(0, 800);

  ASSERT_TRUE(DrawnAlike());
  EXPECT_EQ(renderer().repainted_pixels(), WindowPixels());
  // What showed new texels is painted once more; then nothing changed, and nothing is painted.
  ASSERT_TRUE(DrawnAlike());
  ASSERT_TRUE(DrawnAlike());
  EXPECT_EQ(renderer().repainted_pixels(), 0);
  EXPECT_EQ(renderer().keeps_in_window(), InWindow());

  for (int frame = 0; frame < 24; ++frame) {
    SCOPED_TRACE(frame);
    fish.At(-400 + frame * 37.3f, std::sin(frame * .5f) * 300).SetRotation(frame * 11.f);
    // A translucent light that brightens what lies under it, across many tiles.
    glow.object().At(frame * 5.5f, -200);
    glow.SetAlpha(.3f + frame % 5 * .1f);
    // A text that is set again takes new pixels, which may lie where its old ones were on the atlas.
    if (frame % 3 == 0) counter.SetNumber(frame * 7);
    ASSERT_TRUE(DrawnAlike());
    EXPECT_LT(renderer().repainted_pixels(), WindowPixels() * .6)
        << renderer().repainted_pixels() / WindowPixels();
  }

  // Leaving rest and coming back paints the whole window again.
  renderer().SetRedrawingChanges(false);
  ASSERT_TRUE(DrawnAlike());
  renderer().SetRedrawingChanges(true);
  ASSERT_TRUE(DrawnAlike());
  EXPECT_EQ(renderer().repainted_pixels(), WindowPixels());
}

TEST_P(KeptFrameTest, TheKeptFrameShowsWhatTheWindowShowsWhenDrawnWhole) {
  // Unlike above and below, so that a frame shown upside down or shifted would differ.
  canvas->AddChild("backdrop").Stretch().Add<Sprite>("home/caustics").SetColor(Color::Hex(0x3080c0));
  Object& piece = AddSprite(*canvas, "piece", "pieces/red_piece").object();
  piece.At(-300, 600).SetScale(1.5f);
  AddSprite(*canvas, "corner", "pieces/blue_piece").object().At(350, -700);
  Shown();
  Shown();
  piece.At(-200, 500).SetRotation(20);
  const Bitmap kept = Shown();
  ASSERT_GT(renderer().repainted_pixels(), 0);
  ASSERT_LT(renderer().repainted_pixels(), WindowPixels() / 2);
  renderer().SetRedrawingChanges(false);
  const Bitmap window = Shown();
  ASSERT_EQ(kept.pixels.size(), window.pixels.size());
  if (InWindow()) {
    EXPECT_TRUE(kept.pixels == window.pixels);
    return;
  }
  // The driver places vertices through another projection in a texture, which moves a few colour values by
  // a step.
  int differing = 0;
  for (std::size_t value = 0; value < kept.pixels.size(); ++value) {
    const int step = std::abs(int{kept.pixels[value]} - int{window.pixels[value]});
    ASSERT_LE(step, 1) << value;
    differing += step != 0;
  }
  EXPECT_LT(differing, std::ssize(kept.pixels) / 1000);
}

TEST_P(KeptFrameTest, WhileMostOfTheWindowChangesInEveryFrameItIsPaintedWholeForAWhile) {
  Sprite& backdrop = canvas->AddChild("backdrop").Stretch().Add<Sprite>(kWhite);
  for (int frame = 0; frame < 12 && !renderer().draws_whole(); ++frame) {
    backdrop.SetColor(Color::Hex(0x102030 + frame * 0x040404));
    ASSERT_TRUE(DrawnAlike());
    EXPECT_EQ(renderer().repainted_pixels(), WindowPixels());
  }
  if (InWindow()) {
    // Drawn straight into the window, a frame that changes whole costs what it would outside rest, and one
    // that changes less costs less: it keeps the frame before all along.
    EXPECT_FALSE(renderer().draws_whole());
    ASSERT_TRUE(DrawnAlike());
    EXPECT_EQ(renderer().repainted_pixels(), 0);
    return;
  }
  ASSERT_TRUE(renderer().draws_whole());
  // Once it keeps still, a while later a frame keeps the one before again.
  int whole = 1;
  for (;;) {
    ASSERT_TRUE(DrawnAlike());
    if (!renderer().draws_whole()) break;
    ASSERT_LT(++whole, 100);
  }
  EXPECT_GT(whole, 30);
  EXPECT_EQ(renderer().repainted_pixels(), WindowPixels());
  ASSERT_TRUE(DrawnAlike());
  EXPECT_EQ(renderer().repainted_pixels(), 0);
}

TEST_P(KeptFrameTest, APictureWhosePixelsChangeInTheSamePlaceIsPaintedAgain) {
  auto& box = canvas->AddChild("box").Add<TexturedBox>();
  box.object().SetSize({300, 300});
  std::array<std::uint8_t, 4> colour{200, 40, 40, 255};
  box.texture = {.size = {20, 20}, .make_pixels = [&colour] { return Plain({20, 20}, colour); }};
  ASSERT_TRUE(DrawnAlike());
  // The same triangles, with other texels on the same room of the atlas.
  for (const std::array<std::uint8_t, 4> next :
       {std::array<std::uint8_t, 4>{40, 200, 40, 255}, {40, 40, 200, 128}}) {
    colour = next;
    box.texture.uploaded.reset();
    const Bitmap changes = game.Shot();
    EXPECT_GT(renderer().repainted_pixels(), 0);
    EXPECT_EQ(changes.pixels, renderer().ReadPixelsDrawnWhole().pixels);
  }
}

INSTANTIATE_TEST_SUITE_P(KeptIn, KeptFrameTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Window" : "Texture";
                         });

}  // namespace
}  // namespace tilva
