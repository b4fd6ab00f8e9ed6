#include <gmock/gmock.h>

#include <cmath>

#include "platform/graphics/convex_outline.h"
#include "platform/graphics/covered_rects.h"
#include "platform/graphics/trimmed_quad.h"

namespace tilva {
namespace {

constexpr std::array<std::uint8_t, 4> kGrey{128, 128, 128, 255};

/// A quad of the whole picture, whose point `uv` lies at `place.Point(uv)`.
Quad QuadThrough(const Transform& place, std::array<std::uint8_t, 4> colour = kGrey) {
  Quad quad;
  const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int corner = 0; corner < 4; ++corner) quad[corner] = {place.Point(uvs[corner]), colour, uvs[corner]};
  return quad;
}

TEST(TrimmedQuadTest, KeepsWhereEachPointOfThePictureLiesAndOnlyWhatShows) {
  const Rect shown{{.25f, .5f}, {.75f, 1}};
  for (const Transform& place :
       {Transform{{100, 0}, {0, 60}, {10, 20}}, Transform::Of({200, 100}, 30, {80, 40}),
        Transform{{-50, 0}, {0, -50}, {300, 300}}}) {
    const std::optional<Quad> trimmed = Trimmed(QuadThrough(place), shown);
    ASSERT_TRUE(trimmed);
    Rect uvs{(*trimmed)[0].uv, (*trimmed)[0].uv};
    for (const auto& corner : *trimmed) {
      uvs = uvs.Including(corner.uv);
      EXPECT_LT(glm::length(corner.position - place.Point(corner.uv)), 1e-3f);
      EXPECT_EQ(corner.color, kGrey);
    }
    EXPECT_EQ(uvs, shown);
  }
}

TEST(TrimmedQuadTest, LeavesWholeWhatItCannotCutAndDropsWhatShowsNothing) {
  const Transform place{{100, 0}, {0, 100}, {0, 0}};
  const Rect corner_shown{{0, 0}, {.5f, .5f}};
  EXPECT_EQ(Trimmed(QuadThrough(place), {{0, 0}, {1, 1}})->at(2).position, Vec2(100, 100));
  EXPECT_FALSE(Trimmed(QuadThrough(place), {{.2f, .2f}, {.2f, .9f}}));

  Quad shaded = QuadThrough(place);
  shaded[2].color = {255, 255, 255, 255};
  EXPECT_EQ(Trimmed(shaded, corner_shown)->at(2).position, Vec2(100, 100));

  // Its picture lies slanted in it, as in a shape that a clip has cut.
  Quad slanted = QuadThrough(place);
  slanted[2].uv = {.9f, 1};
  EXPECT_EQ(Trimmed(slanted, corner_shown)->at(2).position, Vec2(100, 100));

  Quad skewed = QuadThrough(place);
  skewed[2].position = {120, 100};
  EXPECT_EQ(Trimmed(skewed, corner_shown)->at(2).position, Vec2(120, 100));
}

/// Whether `point` lies inside the convex `outline`, or within a hair of it.
bool Holds(const Outline& outline, Vec2 point) {
  for (std::size_t side = 0; side < outline.size(); ++side) {
    const Vec2 start = outline[side], way = outline[(side + 1) % outline.size()] - start;
    if (way.x * (point.y - start.y) - way.y * (point.x - start.x) < -1e-3f) return false;
  }
  return true;
}

TEST(ConvexOutlineTest, HoldsEveryPointInFewCornersAndGrowsAndCutsAsAsked) {
  // An ellipse of points, with some inside it.
  std::vector<Vec2> points{{50, 50}, {60, 45}};
  for (int step = 0; step < 40; ++step) {
    const float angle = step * 2 * 3.14159265f / 40;
    points.emplace_back(50 + 30 * std::cos(angle), 50 + 20 * std::sin(angle));
  }
  const Outline hull = ConvexHull(points);
  EXPECT_EQ(hull.size(), 40u);
  const Outline loose = Loosened(hull, 8);
  ASSERT_EQ(loose.size(), 8u);
  // An octagon round an ellipse takes some 5 % more than the ellipse.
  EXPECT_LT(Area(loose), 1.1f * Area(hull));
  const Outline grown = Grown(loose, 1);
  for (const Vec2& point : points) {
    EXPECT_TRUE(Holds(loose, point)) << point.x << ", " << point.y;
    for (const Vec2& step : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
      EXPECT_TRUE(Holds(grown, point + .999f * step)) << point.x << ", " << point.y;
  }
  const Outline right_half = Inside(grown, {{50, 0}, {200, 200}});
  EXPECT_TRUE(std::ranges::all_of(right_half, [](Vec2 corner) { return corner.x >= 50 - 1e-3f; }));
  EXPECT_NEAR(Area(right_half), Area(grown) / 2, Area(grown) * .02f);
  EXPECT_TRUE(Inside(grown, {{100, 0}, {200, 200}}).empty());
}

TEST(OutlinedQuadTest, KeepsWhereEachPointOfThePictureLiesAndLeavesWholeWhatDoesNotLieFlat) {
  const Outline triangle{{.2f, .2f}, {.9f, .5f}, {.2f, .8f}};
  for (const Transform& place :
       {Transform{{100, 0}, {0, 60}, {10, 20}}, Transform::Of({200, 100}, 30, {80, 40}),
        Transform{{-50, 0}, {0, -50}, {300, 300}}}) {
    const auto outlined = Outlined(QuadThrough(place), triangle);
    ASSERT_TRUE(outlined);
    ASSERT_EQ(outlined->size(), 3u);
    for (const auto& corner : *outlined) {
      EXPECT_LT(glm::length(corner.position - place.Point(corner.uv)), 1e-3f);
      EXPECT_EQ(corner.color, kGrey);
    }
  }
  const Transform place{{100, 0}, {0, 100}, {0, 0}};
  // A quad that a clip has cut reads a part of its picture that is not upright, and still lies flat.
  Quad slanted = QuadThrough(place);
  slanted[2] = {{100, 90}, kGrey, {1, .9f}};
  EXPECT_TRUE(Outlined(slanted, triangle));
  Quad shaded = QuadThrough(place);
  shaded[2].color = {255, 255, 255, 255};
  EXPECT_FALSE(Outlined(shaded, triangle));
  Quad skewed = QuadThrough(place);
  skewed[2].position = {120, 100};
  EXPECT_FALSE(Outlined(skewed, triangle));
  EXPECT_TRUE(Outlined(QuadThrough(place), {{2, 2}, {3, 2}, {3, 3}})->empty());
}

bool HasCentre(const Rect& rect, Vec2 centre) {
  return rect.min.x < centre.x && centre.x < rect.max.x && rect.min.y < centre.y && centre.y < rect.max.y;
}

/// How many of `pieces` paint the pixel whose centre is `centre`.
int Painting(const LeftOver& left_over, Vec2 centre) {
  return std::ranges::count_if(std::span(left_over.pieces).first(left_over.piece_count),
                               [&](const Rect& piece) { return HasCentre(piece, centre); });
}

TEST(CoveredRectsTest, CutsALargeRectangleSoThatEachPixelLeftShowingIsPaintedOnce) {
  const Rect backdrop{{.3f, .2f}, {539.7f, 959.1f}};
  // Covers are cut out while there is room for pieces; what is left under the others is painted as before.
  const std::vector<Rect> four_panels{
      {{220, 140}, {370, 290}}, {{440, 490}, {670, 720}}, {{10, 390}, {320, 560}}, {{80, 730}, {300, 880}}};
  for (const std::vector<Rect>& tiles :
       {std::vector<Rect>{{{50.4f, 60.6f}, {250.2f, 280.9f}}}, four_panels}) {
    std::vector<DrawnRect> drawn{{backdrop, backdrop}};
    for (const Rect& tile : tiles) drawn.push_back({tile, tile});
    std::vector<LeftOver> left_overs;
    FindCovered(drawn, left_overs);
    ASSERT_EQ(left_overs.size(), 1);
    EXPECT_EQ(left_overs[0].index, 0);
    ASSERT_LE(left_overs[0].piece_count, LeftOver::kMostPieces);
    for (float x = .5f; x < 541; ++x) {
      for (float y = .5f; y < 961; ++y) {
        const Vec2 centre{x, y};
        const bool is_hidden =
            std::ranges::any_of(tiles, [&](const Rect& tile) { return HasCentre(tile, centre); });
        const int painting = Painting(left_overs[0], centre);
        if (tiles.size() == 1 || !is_hidden) {
          ASSERT_EQ(painting, HasCentre(backdrop, centre) && !is_hidden) << x << ", " << y;
        } else {
          ASSERT_LE(painting, 1) << x << ", " << y;
        }
      }
    }
  }
}

TEST(CoveredRectsTest, DropsWhatOverlappingTilesDrawnLaterHideWholly) {
  // Tiles a little wider than the step between them, as the squares of a board are.
  std::vector<DrawnRect> drawn{
      {{{20, 20}, {40, 40}}, {}}, {{{70, 45}, {90, 80}}, {}}, {{{118, 20}, {125, 30}}, {}}};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Vec2 corner{10 + column * 29.5f, 10 + row * 29.5f};
      const Rect tile{corner, corner + 30.25f};
      if (column != 3 || row != 0) drawn.push_back({tile, tile});
    }
  }
  drawn.push_back({{{20, 20}, {40, 40}}, {}});
  std::vector<LeftOver> left_overs;
  FindCovered(drawn, left_overs);
  // The first two lie under the tiles, the second across two rows of them; the third lies under the missing
  // one, and the last was drawn over them.
  ASSERT_EQ(left_overs.size(), 2);
  EXPECT_EQ(left_overs[0].index, 0);
  EXPECT_EQ(left_overs[0].piece_count, 0);
  EXPECT_EQ(left_overs[1].index, 1);
  EXPECT_EQ(left_overs[1].piece_count, 0);
}

TEST(CoveredRectsTest, ACoverHidesWhatWasDrawnBeforeItThoughItOverlapsAnEarlierOne) {
  // As a viewer's picture over the home's picture of the same place, a hair higher: joined, they would hide
  // only what was drawn before the first.
  const Rect first{{0, 0}, {100, 100}}, later{{5, 5}, {110, 110}}, between{{10, 10}, {50, 50}};
  std::vector<LeftOver> left_overs;
  FindCovered(std::vector<DrawnRect>{{first, first}, {between, {}}, {later, later}}, left_overs);
  ASSERT_EQ(left_overs.size(), 1);
  EXPECT_EQ(left_overs[0].index, 1);
  EXPECT_EQ(left_overs[0].piece_count, 0);
}

TEST(CoveredRectsTest, LeavesWhatIsOnlyPartlyHiddenOrDrawnOverWhatHidesIt) {
  const Rect tile{{100, 100}, {200, 200}};
  std::vector<LeftOver> left_overs;
  FindCovered(
      std::vector<DrawnRect>{{{{150, 150}, {250, 250}}, {}}, {tile, tile}, {{{120, 120}, {180, 180}}, {}}},
      left_overs);
  EXPECT_TRUE(left_overs.empty());
  // The tile misses the centre of the first column of pixels that the rectangle paints.
  FindCovered(std::vector<DrawnRect>{{{{99.4f, 120}, {130, 130}}, {}}, {tile, tile}}, left_overs);
  EXPECT_TRUE(left_overs.empty());
}

}  // namespace
}  // namespace tilva
