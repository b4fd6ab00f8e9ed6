/*
 * Draws small scenes into a 300 by 480 image and checks the result by pixel colours, draw calls
 * and painted pixels. A test puts objects under a shared canvas, takes a shot and then reads the
 * counters, which tell of the latest shot. Where covered areas should be skipped, a second shot
 * with slightly lowered alpha brings them back, so the pictures must agree while the counts
 * differ. The later tests drive a renderer, the texture atlas and the image decoders directly,
 * with bitmaps of four bytes a pixel made here or read from the content folder.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/label.h"
#include "engine/draw/painter.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "platform/desktop/folders.h"
#include "platform/graphics/png_reader.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/sdl_image_codec.h"
#include "platform/graphics/texels.h"
#include "platform/graphics/texture_atlas.h"
#include "platform/sdl_support.h"
#include "tests/support/test_game.h"

namespace tilva {
namespace {

using Pixel = std::array<int, 4>;

// Asks for the pixels row by row from the top, since the bytes are appended in that order: with a
// side of 4, index 5 asks for (1, 1). Parts are narrowed to bytes, so callers keep them within 0
// to 255.
Bitmap MakeBitmap(int side, const std::function<Pixel(int, int)>& pixel_at) {
  Bitmap bitmap{side, side};
  for (int index = 0; index < side * side; ++index) {
    for (const int part : pixel_at(index % side, index / side)) bitmap.pixels.push_back(part);
  }
  return bitmap;
}

// Row 0 is the top one. Only the offset of the first byte is checked, so an x past the width reads
// from the next row instead of failing.
Pixel PixelAt(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* parts = &bitmap.pixels.at(4 * (y * bitmap.width + x));
  return {parts[0], parts[1], parts[2], parts[3]};
}

// The 6 is shared by the three channels, to allow for rounding: (52, 98, 2) passes for (50, 100,
// 0), and (50, 100, 7) does not. Alpha must be exactly 255.
MATCHER_P3(IsColor, red, green, blue, "") {
  return std::abs(arg[0] - red) + std::abs(arg[1] - green) + std::abs(arg[2] - blue) <= 6 && arg[3] == 255;
}

// Hands the painter its own texture by address, so a test can swap the pixel makers in place and
// count how often they are called.
struct TexturedBox final : Drawable {
  void Draw(Painter& painter) override { painter.Quad(&texture, object().LocalRect()); }

  Texture texture;
};

/// A window a quarter as high as the virtual screen, with a bar 15 pixels wide on either side.
class RendererTest : public testing::Test {
 protected:
  // Half the window, in pixels. The virtual screen is 1080 by 1920 units, so a pixel is 4 units,
  // and a distance given to an object is divided by 4 to find it in a shot.
  static constexpr Vec2i kMiddle{150, 240};

  // The game must have booted before the scene root is asked for. The canvas reference is declared
  // after the game, so it is also let go first.
  RendererTest() {
    game.Boot();
    canvas = SceneRoot().AddChild("canvas");
    canvas->Add<Canvas>(Layer::kHud);
  }

  // The box fills the canvas until the caller narrows it, by anchors alone or by a single anchor
  // and a size. Later boxes are drawn over earlier ones.
  Object& AddBox(Color color) { return canvas->AddChild("box").Stretch().Add<Sprite>(color).object(); }

  TestGame game{{.start = {.first_scene = ""}, .size = kMiddle * 2}};
  Ref<Object> canvas;
};

TEST_F(RendererTest, BlendsAndAddsInsideTheBarsWithYUp) {
  AddBox(Color::Hex(0x640000));
  // Anchors count from the bottom, so this is the upper half: half of 100 red and half of 200
  // green give (50, 100, 0) in the shot's top row.
  AddBox(Color::Hex(0x00c800, .5f)).SetAnchors({0, .5f}, {1, 1});
  // Adding keeps the red whole and puts half of 200 blue on top, which gives (100, 0, 100) in the
  // bottom row.
  AddBox(Color::Hex(0x0000c8, .5f)).SetAnchors({0, 0}, {1, .5f}).Get<Sprite>()->SetAdditive(true);
  const Bitmap shot = game.Shot();
  EXPECT_THAT(PixelAt(shot, 15, 0), IsColor(50, 100, 0));
  EXPECT_THAT(PixelAt(shot, 284, 479), IsColor(100, 0, 100));
  // Columns 0 to 14 and 285 to 299 are the bars, so 14 and 285 are the nearest columns that the
  // boxes must leave alone.
  EXPECT_THAT(PixelAt(shot, 14, 0), IsColor(4, 24, 48));
  EXPECT_EQ(PixelAt(shot, 285, 479), PixelAt(shot, 14, 0));
}

TEST_F(RendererTest, FineStripesShrinkToAnEvenGrey) {
  const Picture stripes(MakeBitmap(256, [](int x, int) {
    return x % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255};
  }));
  // 256 texels shrink to about 60 pixels, over four texels to a pixel. Reading just one or two
  // neighbouring texels would leave black and white bands, while a true average of the stripes is
  // 127.5. The 20 pixels checked on either side stay clear of the picture's edges.
  AddSprite(*canvas, "stripes", stripes).object().SetScale(.93f);
  const Bitmap shot = game.Shot();
  for (int x = -20; x < 20; ++x) EXPECT_THAT(PixelAt(shot, kMiddle.x + x, kMiddle.y), IsColor(128, 128, 128));
}

TEST_F(RendererTest, ALargePictureIsLoadedAtTheSizesThatItIsDrawnAt) {
  constexpr int kSide = 256;
  int loads = 0;
  const auto maker = [&loads](int side, Pixel color) {
    // The count goes up when the pixels are made and not when the maker is, so it tells how often
    // the renderer asked for them.
    return [&loads, side, color] { return ++loads, MakeBitmap(side, [color](int, int) { return color; }); };
  };
  auto& drawn = canvas->AddChild("picture").Add<TexturedBox>();
  // The full size is red and the half size green, so the colour shows which one was drawn. At 512
  // units the picture is 128 pixels wide, which the half size still fills texel for pixel; at 1024
  // it needs the full one. Going back to 256 must show green without a third load.
  drawn.texture = {.size = {kSide, kSide},
                   .make_pixels = maker(kSide, {255, 0, 0, 255}),
                   .make_half_pixels = maker(kSide / 2, {0, 255, 0, 255})};
  // A unit is a quarter of a pixel.
  for (const auto& [units, red, loads_so_far] :
       {std::array{128, 0, 1}, {512, 0, 1}, {1024, 255, 2}, {256, 0, 2}}) {
    drawn.object().SetSize({units, units});
    EXPECT_THAT(PixelAt(game.Shot(), kMiddle.x, kMiddle.y), IsColor(red, 255 - red, 0)) << units;
    EXPECT_EQ(loads, loads_so_far) << units;
  }
}

TEST_F(RendererTest, EdgesPickUpNeitherClearBlackNorANeighbourInTheAtlas) {
  // On white, any darkening or red tint along the edges stands out.
  AddBox(kWhite);
  AddSprite(*canvas, "neighbour",
            Picture(MakeBitmap(14,
                               [](int, int) {
                                 return Pixel{255, 0, 0, 255};
                               })))
      .object()
      .At(0, 800);
  // The clear half is black with no alpha. Filtering between it and the white half must not let
  // that black through, which would draw a dark line down the middle.
  const Picture half_clear(MakeBitmap(14, [](int x, int) {
    return x < 7 ? Pixel{255, 255, 255, 255} : Pixel{};
  }));
  AddSprite(*canvas, "white", half_clear).object().SetScale(40);
  const Bitmap shot = game.Shot();
  // The picture is 140 pixels wide, so 80 to either side takes in its middle seam, both outer
  // edges and some backdrop.
  for (int x = -80; x < 80; ++x)
    ASSERT_THAT(PixelAt(shot, kMiddle.x + x, kMiddle.y), IsColor(255, 255, 255)) << x;
}

TEST_F(RendererTest, ABoardOfPiecesAndAChangingTextStayOneDrawCall) {
  constexpr const char* kPieces[] = {"pieces/red_piece", "pieces/blue_piece", "pieces/bomb", "pieces/rocket"};
  // Four pictures take turns, so a call for each change of texture would give about a hundred. One
  // call is possible only if pieces, plain box and text share an atlas page.
  for (int cell = 0; cell < 99; ++cell) AddSprite(*canvas, "piece", kPieces[cell % 4]);
  AddBox(kBlack.WithAlpha(.5f));
  // Together its texts would fill several pages.
  Label& counter = AddLabel(*canvas, "counter", "", {.size = 450});
  // Each number needs new text pixels, so the room of earlier texts has to be used again for the
  // count to stay at one.
  for (int number = 1000; number < 1030; ++number) {
    counter.SetNumber(number);
    game.Shot();
    ASSERT_EQ(game.DrawCalls(), 1) << number;
  }
}

TEST_F(RendererTest, APictureJoinsAnEarlierCallOnItsTextureUnlessItCoversWhatCameBetween) {
  const Picture small_red(MakeBitmap(20, [](int, int) { return Pixel{255, 0, 0, 255}; }));
  // Too tall to share a texture, at a pixel a texel.
  Bitmap tall_blue{20, 300};
  // At a scale of 4 this is 20 by 300 pixels in the middle of the window. The red pictures, 5
  // pixels wide, stand 100 pixels to either side and touch neither it nor each other.
  for (int pixel = 0; pixel < 20 * 300; ++pixel)
    tall_blue.pixels.insert(tall_blue.pixels.end(), {0, 0, 255, 255});
  AddSprite(*canvas, "before", small_red).object().At(-400, 0);
  AddSprite(*canvas, "between", Picture(tall_blue)).object().SetScale(4);
  Object& after = AddSprite(*canvas, "after", small_red).object().At(400, 0);
  EXPECT_THAT(PixelAt(game.Shot(), kMiddle.x + 100, kMiddle.y), IsColor(255, 0, 0));
  // The second red picture overlaps nothing drawn since the first, so drawing it early along with
  // the first changes nothing to see: one call for red, one for blue.
  EXPECT_EQ(game.DrawCalls(), 2);

  // Now it lies on the blue one. Joining the first call would put it underneath, so it needs a
  // third call, after the blue.
  after.At(0, 0);
  EXPECT_THAT(PixelAt(game.Shot(), kMiddle.x, kMiddle.y), IsColor(255, 0, 0));
  EXPECT_EQ(game.DrawCalls(), 3);
}

TEST_F(RendererTest, AWideClearMarginIsNeitherPaintedNorMissed) {
  // The same spot, in a picture that is mostly clear and in one that is not.
  const auto spot = [](int side) {
    return Picture(MakeBitmap(side, [side](int x, int y) {
      // Distances are doubled to stay whole, as the middle of an even side falls between texels.
      // With a side of 18, texel 1 gives 15 and shows, and texel 0 gives 17 and is clear. Either
      // side thus has the same spot, 16 texels wide.
      const int from_middle = std::max(std::abs(2 * x + 1 - side), std::abs(2 * y + 1 - side));
      return from_middle < 16 ? Pixel{255, 120, 0, 200} : Pixel{};
    }));
  };
  AddBox(kWhite);
  for (const float degrees : {0.f, 30.f}) {
    Object& wide = AddSprite(*canvas, "wide", spot(96)).object().SetScale(8).SetRotation(degrees);
    const Bitmap with_margin = game.Shot();
    const double painted_with_margin = game.PaintedPixels();
    // Gone before the narrow one is added, so that each shot holds one spot over the same
    // backdrop.
    wide.Destroy();
    Object& narrow = AddSprite(*canvas, "narrow", spot(18)).object().SetScale(8).SetRotation(degrees);
    const Bitmap without = game.Shot();
    narrow.Destroy();

    // No shot has been taken since the narrow picture's, so the counter still tells of that one.
    EXPECT_NEAR(painted_with_margin, game.PaintedPixels(), 1) << degrees;
    EXPECT_EQ(with_margin.pixels, without.pixels) << degrees;
  }
}

TEST_F(RendererTest, APictureThatShowsLittleOfItsRectangleIsPaintedOnlyRoundWhatShows) {
  // Dots by its four sides and one in the middle: what shows of it lies in a lozenge.
  constexpr int kSide = 64, kScale = 12;
  const std::array<Vec2i, 5> dots{{{31, 2}, {61, 30}, {33, 61}, {2, 33}, {32, 32}}};
  const Picture picture(MakeBitmap(kSide, [&](int x, int y) {
    return std::ranges::find(dots, Vec2i{x, y}) != dots.end() ? Pixel{255, 0, 0, 255} : Pixel{};
  }));
  AddBox(kWhite);
  game.Shot();
  // Taken off the later counts, to leave what the dotted picture itself costs.
  const double backdrop = game.PaintedPixels();
  for (const float degrees : {0.f, 30.f}) {
    Object& dotted = AddSprite(*canvas, "dotted", picture).object().SetScale(kScale).SetRotation(degrees);
    const Bitmap shot = game.Shot();
    // It is 192 pixels square in the window, and its dots' rectangle nearly all of that.
    const float window_side = kSide * kScale / 4.f;
    // The dots' own rectangle is 60 of 64 texels each way, about .88 of the area, so cutting to a
    // rectangle would not pass. The lozenge covers about half.
    EXPECT_LT(game.PaintedPixels() - backdrop, .7 * window_side * window_side) << degrees;
    // A box drawn later over its right side hides that part of it, cut as one shape.
    Object& block = AddBox(Color::Hex(0xc0a080)).SetAnchor({.5f, .5f}).SetSize({400, 1400}).At(300, 0);
    const Bitmap covered = game.Shot();
    const Transform place = Transform::Of({}, degrees, Vec2(kScale));
    for (const Vec2i& dot : dots) {
      // Goes from the texel's centre to window pixels from the middle, with y turned upwards.
      // Unturned, dot (2, 33) is (-29.5, -1.5) from the centre, or (-88.5, -4.5) after scaling by
      // 12 and dividing by 4, which lands in column 61 of row 244.
      const Vec2 at = place.Point({dot.x + .5f - kSide / 2.f, kSide / 2.f - dot.y - .5f}) / 4.f;
      const Vec2i pixel_at{kMiddle.x + static_cast<int>(std::floor(at.x)),
                           kMiddle.y - static_cast<int>(std::ceil(at.y))};
      const Pixel pixel = PixelAt(shot, pixel_at.x, pixel_at.y);
      // Red is 255 in the dot and in the white backdrop alike, so the green below tells whether
      // the dot was painted. This line only rules out dark fringes.
      EXPECT_EQ(pixel[0], 255) << degrees << ": " << dot.x << ", " << dot.y;
      EXPECT_LT(pixel[1], 180) << degrees << ": " << dot.x << ", " << dot.y;
      // The box spans 25 to 125 pixels right of the middle.
      if (at.x < 20) {
        // Dots between 20 and 30 pixels are passed over, because a dot 3 pixels wide there could
        // straddle the box's edge at 25.
        EXPECT_EQ(PixelAt(covered, pixel_at.x, pixel_at.y), pixel) << degrees;
      } else if (at.x > 30) {
        EXPECT_THAT(PixelAt(covered, pixel_at.x, pixel_at.y), IsColor(0xc0, 0xa0, 0x80)) << degrees;
      }
    }
    block.Destroy();
    dotted.Destroy();
  }
}

TEST_F(RendererTest, PaintsNothingTwiceUnderOpaqueTilesAndShowsTheSame) {
  AddBox(Color::Hex(0x204060));
  AddSprite(*canvas, "under", "pieces/red_piece").object().At(-100, 0);
  std::vector<Object*> tiles;
  for (int column = -3; column <= 3; ++column) {
    for (int row = -3; row <= 3; ++row) {
      // The low bit of the sum also works below zero: column -3 and row 2 give -1, whose low bit
      // is 1, and so 0x80a0d0.
      Object& tile = AddBox(Color::Hex(0x80a0c0 + 0x10 * ((column + row) & 1)));
      // Tiles are 110 units wide at steps of 108.5, so neighbours overlap by 1.5 units and no
      // backdrop shows between them. Seven take 6 * 108.5 + 110 = 761 units, or 190 pixels.
      tile.SetAnchor({.5f, .5f}).SetSize({110, 110}).At(column * 108.5f, row * 108.5f);
      tiles.push_back(&tile);
    }
  }
  AddSprite(*canvas, "over", "pieces/blue_piece").object().At(100, 0);
  const Bitmap covered = game.Shot();
  const double painted = game.PaintedPixels();
  // The tiles now let the backdrop and the piece under them show: seven by seven of them cover some 190
  // pixels square.
  for (Object* tile : tiles) tile->SetAlpha(.9f);
  game.Shot();
  EXPECT_LT(painted, game.PaintedPixels() - 190 * 190);
  for (Object* tile : tiles) tile->SetAlpha(1);
  // Opaque again, the tiles must give the very same bytes, whatever was skipped.
  EXPECT_EQ(game.Shot().pixels, covered.pixels);
  EXPECT_THAT(PixelAt(covered, kMiddle.x + 25, kMiddle.y), testing::Not(IsColor(0x80, 0xa0, 0xc0)));
}

TEST_F(RendererTest, TheOpaqueMiddleOfANineSliceHidesWhatLiesUnderItAndNotWhatShowsThroughItsRim) {
  AddBox(Color::Hex(0x204060));
  AddSprite(*canvas, "under", "pieces/red_piece");
  Object& block = canvas->AddChild("block").SetAnchor({.5f, .5f}).SetSize({1000, 1200});
  block.Add<Sprite>("home/menu_bar");
  const Bitmap covered = game.Shot();
  const double painted = game.PaintedPixels();
  // Seen through a little, it hides nothing.
  block.SetAlpha(.99f);
  const Bitmap seen_through = game.Shot();
  EXPECT_LT(painted, game.PaintedPixels() - 150 * 150);
  for (std::size_t part = 0; part < covered.pixels.size(); ++part) {
    // An alpha of .99 moves a channel by at most 1% of 255, under 3, so 4 leaves room for
    // rounding. Something wrongly hidden under the rim would differ by far more.
    ASSERT_NEAR(covered.pixels[part], seen_through.pixels[part], 4) << part;
  }
}

TEST_F(RendererTest, ATurnedPictureIsDrawnOnlyWhereAnOpaqueBoxDrawnLaterLeavesItToShow) {
  AddBox(Color::Hex(0x204060));
  auto& turned = canvas->AddChild("turned").SetAnchor({.5f, .5f}).SetSize({700, 700}).Add<TexturedBox>();
  turned.texture = {.size = {64, 64}, .make_pixels = [] {
                      return MakeBitmap(64, [](int x, int y) { return Pixel{x * 4, y * 4, 128, 255}; });
                    }};
  turned.object().SetRotation(30);
  // Not opaque, so it hides nothing itself. Switching it off then lowers the count by just the
  // part of it that was painted.
  turned.SetColor(kWhite.WithAlpha(.8f));
  Object& block = AddBox(Color::Hex(0xc0a080)).SetAnchor({.5f, .5f}).SetSize({500, 1400}).At(200, 0);
  const Bitmap covered = game.Shot();
  const double painted = game.PaintedPixels();
  turned.SetEnabled(false);
  game.Shot();
  // It is 175 pixels square in the window, and the box hides some 60 by 175 pixels of it.
  EXPECT_LT(painted - game.PaintedPixels(), 175 * 175 - 60 * 175);
  turned.SetEnabled(true);
  block.SetAlpha(.99f);
  const Bitmap seen_through = game.Shot();
  for (std::size_t part = 0; part < covered.pixels.size(); ++part) {
    ASSERT_NEAR(covered.pixels[part], seen_through.pixels[part], 4) << part;
  }
}

TEST_F(RendererTest, APictureThatFadesAtOneEndHidesOnlyWhatLiesUnderItsSolidPart) {
  AddBox(Color::Hex(0x204060));
  AddSprite(*canvas, "under the solid part", "pieces/red_piece").object().At(0, -250);
  AddSprite(*canvas, "under the fading part", "pieces/blue_piece").object().At(0, 550);
  auto& faded = canvas->AddChild("faded").SetAnchor({.5f, .5f}).SetSize({1000, 1600}).Add<TexturedBox>();
  // Its top quarter fades in, from clear to nearly opaque.
  faded.texture = {
      .size = {64, 64}, .make_pixels = [] {
        // Rows 0 to 16 have alphas of 0 to 240, and from row 17 on it is 255. That leaves 47 solid
        // rows of 64, or about 294 of the picture's 400 pixels of height.
        return MakeBitmap(64, [](int x, int y) { return Pixel{x * 4, 100, 200, std::min(y * 15, 255)}; });
      }};
  struct Case {
    float degrees;
    Vec2 scale;
    /// Some 250 by 290 pixels of the window lie under the solid part.
    bool hides;
  };
  // Mirroring upright keeps the solid part a plain rectangle but moves it to the other end, so the
  // hidden area has to follow the flip. Turned by 30 degrees, the picture is expected to hide
  // nothing.
  for (const auto& [degrees, scale, hides] :
       {Case{0, {1, 1}, true}, Case{0, {1, -1}, true}, Case{0, {-1, 1}, true}, Case{30, {1, 1}, false}}) {
    faded.object().SetRotation(degrees).SetScale(scale);
    // The round before left the colour at an alpha of .99, which would hide nothing.
    faded.SetColor(kWhite);
    const Bitmap covered = game.Shot();
    const double painted = game.PaintedPixels();
    // Seen through a little, it hides nothing.
    faded.SetColor(kWhite.WithAlpha(.99f));
    const Bitmap seen_through = game.Shot();
    if (hides) {
      EXPECT_LT(painted, game.PaintedPixels() - 250 * 150) << degrees << " " << scale.x << " " << scale.y;
    } else {
      EXPECT_NEAR(painted, game.PaintedPixels(), 1) << degrees;
    }
    for (std::size_t part = 0; part < covered.pixels.size(); ++part) {
      ASSERT_NEAR(covered.pixels[part], seen_through.pixels[part], 4)
          << degrees << " " << scale.y << " " << part;
    }
  }
}

/// A box of plain colour whose top right corner lies `off` to the right of the others' side, as cutting a
/// shape along a clip may leave it.
struct NearlyUprightBox final : Drawable {
  void Draw(Painter& painter) override {
    painter.SetBlend(blend);
    const Rect rect = object().LocalRect();
    const std::array<Painter::Corner, 4> corners{{{rect.min, {0, 0}, color},
                                                  {{rect.max.x, rect.min.y}, {1, 0}, color},
                                                  {{rect.max.x + off, rect.max.y}, {1, 1}, color},
                                                  {{rect.min.x, rect.max.y}, {0, 1}, color}}};
    // The corners go round from the bottom left, counterclockwise. With no texture, the corner
    // colours alone decide whether the shape is opaque.
    painter.Polygon(nullptr, corners);
  }

  float off = 0;
  Color color = Color::Hex(0xc0a080);
  Blend blend = Blend::kNormal;
};

TEST_F(RendererTest, ABoxCutAlongAClipHidesWhatLiesUnderItAsAnUprightOneDoes) {
  AddBox(Color::Hex(0x204060));
  AddSprite(*canvas, "under", "pieces/red_piece");
  auto& box = canvas->AddChild("box").SetAnchor({.5f, .5f}).SetSize({800, 1000}).Add<NearlyUprightBox>();
  struct Case {
    /// In the virtual screen, of which a pixel of the window is 4.
    float off;
    bool hides;
  };
  // .002 units is a two-thousandth of a pixel and must still count as upright. One unit is a
  // quarter of a pixel, enough to let what lies underneath show along the slanted side, so that
  // box must hide nothing.
  for (const auto& [off, hides] : {Case{0, true}, Case{.002f, true}, Case{1, false}}) {
    box.off = off;
    box.color = Color::Hex(0xc0a080);
    const Bitmap covered = game.Shot();
    const double painted = game.PaintedPixels();
    // Seen through a little, it hides nothing.
    box.color = Color::Hex(0xc0a080, .99f);
    const Bitmap seen_through = game.Shot();
    // The box is 200 by 250 pixels of the window.
    if (hides) {
      EXPECT_LT(painted, game.PaintedPixels() - 190 * 240) << off;
    } else {
      EXPECT_NEAR(painted, game.PaintedPixels(), 1) << off;
    }
    for (std::size_t part = 0; part < covered.pixels.size(); ++part) {
      ASSERT_NEAR(covered.pixels[part], seen_through.pixels[part], 4) << off << " " << part;
    }
  }
}

TEST_F(RendererTest, AShapeClearAtEveryCornerIsLeftOutAndOneAlmostClearIsNot) {
  AddBox(Color::Hex(0x204060));
  const Bitmap bare = game.Shot();
  const double bare_painted = game.PaintedPixels();
  auto& box = canvas->AddChild("box").SetAnchor({.5f, .5f}).SetSize({800, 1000}).Add<NearlyUprightBox>();
  for (const Blend blend : {Blend::kNormal, Blend::kAdditive}) {
    box.blend = blend;
    box.color = Color::Hex(0xc0a080, 0);
    EXPECT_EQ(game.Shot().pixels, bare.pixels);
    // Equal to the last pixel: a clear shape must not be painted at all, not merely leave no
    // trace.
    EXPECT_EQ(game.PaintedPixels(), bare_painted);
    // The box is 200 by 250 pixels of the window.
    box.color = Color::Hex(0xc0a080, 1 / 255.f);
    game.Shot();
    EXPECT_NEAR(game.PaintedPixels(), bare_painted + 200 * 250, 1);
  }
}

TEST_F(RendererTest, LetsGoOfPicturesLongUnseenAndDrawsThemAgain) {
  AddSprite(*canvas, "seen", "pieces/red_piece");
  Object& unseen = AddSprite(*canvas, "unseen", "pieces/blue_piece").object();
  // A text's pixels are made again too.
  AddLabel(unseen, "text", "Tilva", {.size = 100});
  // A picture of the same name leads to the texture that the sprite draws, so these references see
  // its upload come and go.
  const Texture& seen_texture = *Picture("pieces/red_piece").texture();
  const Texture& unseen_texture = *Picture("pieces/blue_piece").texture();
  const Bitmap before = game.Shot();
  ASSERT_TRUE(seen_texture.uploaded && unseen_texture.uploaded);

  unseen.SetActive(false);
  // The seen piece is drawn in every round and the unseen one in none, so only the latter grows
  // old enough to be let go.
  for (int second = 0; second < 12; ++second) {
    game.Run(1);
    game.Shot();
  }
  EXPECT_NE(seen_texture.uploaded, nullptr);
  EXPECT_EQ(unseen_texture.uploaded, nullptr);
  unseen.SetActive(true);
  EXPECT_EQ(game.Shot().pixels, before.pixels);
}

TEST_F(RendererTest, APicturePreparedAheadIsDrawnFromWhatWasPrepared) {
  // Enlarged, it is drawn from its full-size pixels, which are what is prepared.
  AddSprite(*canvas, "piece", "pieces/red_piece").object().SetScale(4);
  const Bitmap before = game.Shot();
  // Without this, the shot below could be drawn from the upload that the first one made, and would
  // prove nothing about the preparation.
  Picture::UnloadAll();
  const Picture piece("pieces/red_piece");
  piece.Prepare();
  while (!piece.IsPrepared()) std::this_thread::yield();
  EXPECT_EQ(game.Shot().pixels, before.pixels);
  // The upload took the prepared pixels.
  EXPECT_FALSE(piece.texture()->prepared_pixels.valid());
}

/// The whole virtual screen in one colour.
DrawList ScreenIn(std::array<std::uint8_t, 4> color) {
  // Two triangles share the diagonal from corner 0 to corner 2. The vertices are in units of the
  // virtual screen, so the bars at the sides stay outside them.
  const Vec2 size = ScreenSize();
  return {.vertices = {{{0, 0}, color, {0, 0}},
                       {{size.x, 0}, color, {1, 0}},
                       {size, color, {1, 1}},
                       {{0, size.y}, color, {0, 1}}},
          .indices = {0, 1, 2, 0, 2, 3},
          .batches = {{.texture = nullptr, .blend = Blend::kNormal, .first_index = 0, .index_count = 6}}};
}

TEST_F(RendererTest, AFramePresentedLaterIsReadUntilTheNextIsMade) {
  // Must come before video starts, which is when SDL picks its driver. The override priority makes
  // it win over an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Video, window and renderer are destroyed in reverse order, so the renderer goes while its
  // window and SDL still exist.
  const SdlService video(SDL_INIT_VIDEO, "no video");
  const SdlPointer<SDL_Window> window =
      OwnOrFail(SDL_CreateWindow("", 0, 0, kMiddle.x * 2, kMiddle.y * 2, SDL_WINDOW_OPENGL), "no window");
  Renderer renderer(*window);

  renderer.Draw(ScreenIn({200, 0, 0, 255}));
  renderer.PresentLater();
  // The red frame is already handed over for presenting, and reading must still give it, up to the
  // next Draw.
  EXPECT_THAT(PixelAt(renderer.ReadPixels(), 150, 240), IsColor(200, 0, 0));
  renderer.Draw(ScreenIn({0, 0, 200, 255}));
  EXPECT_THAT(PixelAt(renderer.ReadPixels(), 150, 240), IsColor(0, 0, 200));
  renderer.Present();
  renderer.Draw(ScreenIn({0, 200, 0, 255}));
  renderer.PresentLater();
  // Shows the green frame that was put off, after which drawing and reading go on as usual.
  renderer.ShowPresented();
  renderer.Draw(ScreenIn({200, 200, 0, 255}));
  EXPECT_THAT(PixelAt(renderer.ReadPixels(), 20, 20), IsColor(200, 200, 0));
}

/// An atlas on a renderer of its own, whose first page is filled with rooms a quarter of a shelf wide.
class TextureAtlasTest : public testing::Test {
 protected:
  static Texels Plain(Vec2i size) {
    return Texels(
        Bitmap{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * Texels::kBytesEach, 255)});
  }

  void FillTheFirstPage() {
    // With their rims, 1024 x 256: two to a shelf of the first page, which is 2048 square.
    const Texels quarter = Plain({1022, 254});
    // Two to a shelf and 2048 / 256 = 8 shelves make 16 rooms, which leave nothing free. The
    // places are kept in the fixture so that their rooms stay taken.
    for (int room = 0; room < 16; ++room) filling.push_back(atlas.Add(quarter));
  }

  // The order of these members matters: the renderer draws into the surface and the atlas works on
  // the renderer. The places come last, so they are given back before the atlas goes.
  SdlPointer<SDL_Surface> surface{OwnOrFail(
      SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32), "cannot make a surface")};
  SdlPointer<SDL_Renderer> renderer{
      OwnOrFail(SDL_CreateSoftwareRenderer(surface.get()), "cannot make a renderer")};
  TextureAtlas atlas{*renderer};
  std::vector<std::unique_ptr<TextureAtlas::Place>> filling;
};

TEST_F(TextureAtlasTest, ItsSparePageCountsAsGrowth) {
  FillTheFirstPage();
  // A quiet frame makes the spare page.
  atlas.Tidy();
  // The first call closes the frame that made the sixteen additions; this one closes a frame
  // without any.
  atlas.Tidy();
  const Texels small = Plain({30, 30});
  // Though the spare page exists and has room, starting to use it is growth, so the atlas refuses.
  EXPECT_EQ(atlas.Add(small, /*may_grow=*/false), nullptr);
  const auto on_the_spare = atlas.Add(small);
  ASSERT_NE(on_the_spare, nullptr);
  EXPECT_NE(on_the_spare->texture(), filling.front()->texture());
  // Once it holds a picture it is a page like any other.
  const auto beside = atlas.Add(small, /*may_grow=*/false);
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(beside->texture(), on_the_spare->texture());
}

TEST_F(TextureAtlasTest, APictureWiderThanALaterPageGetsATextureOfItsOwn) {
  FillTheFirstPage();
  const Texels wide = Plain({900, 100});
  const auto place = atlas.Add(wide);
  ASSERT_NE(place, nullptr);
  EXPECT_NE(place->texture(), filling.front()->texture());
  // A picture that a later page holds goes on one.
  const auto small = atlas.Add(Plain({30, 30}));
  ASSERT_NE(small, nullptr);
  // The wide picture's texture is not a shared page, so even a tiny picture must not be put there.
  EXPECT_NE(small->texture(), place->texture());
}

TEST(SdlImageCodecTest, ReadsWhatItWrites) {
  SdlImageCodec codec;
  // Alpha runs from 0 to 160, and the colour bytes must survive even where it is 0. PNG loses
  // nothing, so equality is asked for; JPEG is lossy and has no alpha, hence one plain opaque
  // colour below and a tolerance.
  const Bitmap varied = MakeBitmap(5, [](int x, int y) { return Pixel{x * 50, y * 50, 7, x * y * 10}; });
  EXPECT_EQ(codec.Decode(codec.Encode(varied, ImageCodec::Format::kPng)).value().pixels, varied.pixels);
  const Bitmap plain = MakeBitmap(9, [](int, int) { return Pixel{200, 100, 50, 255}; });
  EXPECT_THAT(PixelAt(codec.Decode(codec.Encode(plain, ImageCodec::Format::kJpeg)).value(), 8, 8),
              IsColor(200, 100, 50));
}

TEST(SdlImageCodecTest, RefusesOtherFormatsStumpsAndGiants) {
  SdlImageCodec codec;
  EXPECT_FALSE(codec.Decode(""));
  // The start of a greyscale PNM picture, a format other than the two that the codec writes.
  EXPECT_FALSE(codec.Decode("P5 1 1 255 x"));
  const Bitmap giant{5000, 1, std::vector<std::uint8_t>(4 * 5000)};
  for (const auto format : {ImageCodec::Format::kPng, ImageCodec::Format::kJpeg}) {
    EXPECT_FALSE(codec.Decode(codec.Encode(giant, format)));
    // In a PNG, 40 bytes hold the signature and the header chunk, 33 together, but end before any
    // image data.
    EXPECT_FALSE(codec.Decode(codec.Encode({1, 1, {1, 2, 3, 4}}, format).substr(0, 40)));
  }
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string PackagedFile(const std::string& name) {
  std::ifstream file(ContentFolder() + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

/// As SDL_image reads it.
std::optional<Bitmap> ReadGenerally(std::string_view bytes) {
  // The stream only borrows the bytes, and passing true has SDL_image close it whether or not the
  // read succeeds.
  SdlPointer<SDL_Surface> image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), true));
  if (!image) return std::nullopt;
  // The conversion runs before reset lets go of the surface that it reads from.
  image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Bitmap bitmap{image->w, image->h};
  const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
  // Copied row by row, because the pitch may be longer than four bytes a pixel and the padding
  // must stay out.
  for (int y = 0; y < image->h; ++y) {
    bitmap.pixels.insert(bitmap.pixels.end(), pixels + y * image->pitch,
                         pixels + y * image->pitch + image->w * 4);
  }
  return bitmap;
}

TEST(PlainPngTest, ReadsTheArtAsSdlImageDoes) {
  // The piece has rows of all five filters; the backdrop has no alpha.
  for (const char* name :
       {"art/pieces/red_piece.png", "art/home/backdrops/coral_garden.half.png", "art/ui/arrow.half.png"}) {
    const std::string bytes = PackagedFile(name);
    const std::optional<Bitmap> plain = ReadPlainPng(bytes), general = ReadGenerally(bytes);
    ASSERT_TRUE(plain && general) << name;
    EXPECT_EQ(plain->width, general->width) << name;
    EXPECT_EQ(plain->pixels, general->pixels) << name;
  }
}

TEST(PlainPngTest, RefusesDamageAndLeavesPalettesToTheGeneralDecoder) {
  const std::string bytes = PackagedFile("art/pieces/red_piece.png");
  std::string damaged = bytes;
  damaged[damaged.size() / 2] ^= 1;
  EXPECT_FALSE(ReadPlainPng(damaged));
  // The closing chunk of a PNG is 12 bytes long, so cutting 20 also takes the end of the chunk
  // before it.
  EXPECT_FALSE(ReadPlainPng(bytes.substr(0, bytes.size() - 20)));
  std::string claims_more = bytes;
  claims_more[19] = 100;  // the width, whose check sum would then be wrong
  EXPECT_FALSE(ReadPlainPng(claims_more));

  const SdlPointer<SDL_Surface> indexed(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 8, SDL_PIXELFORMAT_INDEX8));
  const SDL_Color green{0, 200, 0, 255};
  // A new surface is all zeros, so every pixel points at entry 0 and the picture is plain green.
  SDL_SetPaletteColors(indexed->format->palette, &green, 0, 1);
  std::string palette_png(4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(palette_png.data(), std::ssize(palette_png));
  ASSERT_EQ(IMG_SavePNG_RW(indexed.get(), stream, false), 0);
  // The position after writing is the length of the PNG, so it has to be read before the stream is
  // closed. Shrinking the string leaves its memory in place for the stream.
  palette_png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  EXPECT_FALSE(ReadPlainPng(palette_png));
  EXPECT_THAT(PixelAt(SdlImageCodec().Decode(palette_png).value(), 3, 3), IsColor(0, 200, 0));
}

}  // namespace
}  // namespace tilva
