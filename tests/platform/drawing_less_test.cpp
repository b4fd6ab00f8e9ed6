#include <gmock/gmock.h>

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

/// How many of `pieces` paint the pixel whose centre is `centre`.
int Painting(const LeftOver& left_over, Vec2 centre) {
  return std::ranges::count_if(std::span(left_over.pieces).first(left_over.piece_count),
                               [&](const Rect& piece) {
                                 return piece.min.x < centre.x && centre.x < piece.max.x &&
                                        piece.min.y < centre.y && centre.y < piece.max.y;
                               });
}

TEST(CoveredRectsTest, CutsALargeRectangleSoThatEachPixelLeftShowingIsPaintedOnce) {
  const Rect backdrop{{.3f, .2f}, {400.7f, 300.1f}};
  const Rect board{{50.4f, 60.6f}, {250.2f, 280.9f}};
  std::vector<LeftOver> left_overs;
  FindCovered(std::vector<DrawnRect>{{backdrop, true}, {board, true}}, left_overs);
  ASSERT_EQ(left_overs.size(), 1);
  EXPECT_EQ(left_overs[0].index, 0);
  for (float x = .5f; x < 401; ++x) {
    for (float y = .5f; y < 301; ++y) {
      const Vec2 centre{x, y};
      const bool under_board = board.min.x < x && x < board.max.x && board.min.y < y && y < board.max.y;
      const bool in_backdrop =
          backdrop.min.x < x && x < backdrop.max.x && backdrop.min.y < y && y < backdrop.max.y;
      ASSERT_EQ(Painting(left_overs[0], centre), in_backdrop && !under_board) << x << ", " << y;
    }
  }
}

TEST(CoveredRectsTest, DropsWhatOverlappingTilesDrawnLaterHideWholly) {
  // Tiles a little wider than the step between them, as the squares of a board are.
  std::vector<DrawnRect> drawn{
      {{{20, 20}, {40, 40}}, false}, {{{70, 45}, {90, 80}}, false}, {{{118, 20}, {125, 30}}, false}};
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Vec2 corner{10 + column * 29.5f, 10 + row * 29.5f};
      if (column != 3 || row != 0) drawn.push_back({{corner, corner + 30.25f}, true});
    }
  }
  drawn.push_back({{{20, 20}, {40, 40}}, false});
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

TEST(CoveredRectsTest, LeavesWhatIsOnlyPartlyHiddenOrDrawnOverWhatHidesIt) {
  const Rect tile{{100, 100}, {200, 200}};
  std::vector<LeftOver> left_overs;
  FindCovered(
      std::vector<DrawnRect>{
          {{{150, 150}, {250, 250}}, false}, {tile, true}, {{{120, 120}, {180, 180}}, false}},
      left_overs);
  EXPECT_TRUE(left_overs.empty());
  // The tile misses the centre of the first column of pixels that the rectangle paints.
  FindCovered(std::vector<DrawnRect>{{{{99.4f, 120}, {130, 130}}, false}, {tile, true}}, left_overs);
  EXPECT_TRUE(left_overs.empty());
}

}  // namespace
}  // namespace tilva
