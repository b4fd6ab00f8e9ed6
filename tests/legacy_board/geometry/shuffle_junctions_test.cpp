#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "legacy_board/geometry/shuffle_junctions.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;

/// A board written as rows from the top: 'O' the centre, 'S' the swap cell, '2' and '3' the other cells of
/// the line in the order the template lists them, '.' a free cell, '#' a cell the shuffle may not use.
struct Picture {
  std::vector<Vec2> free;
  Vec2 centre{-1, -1};
  Vec2 swap{-1, -1};
  Vec2 second{-1, -1};
  Vec2 third{-1, -1};
};

Picture Read(const std::vector<std::string>& rows) {
  Picture picture;
  const int height = static_cast<int>(rows.size());
  for (int line = 0; line < height; ++line) {
    const float row = static_cast<float>(height - 1 - line);
    for (int col = 0; col < static_cast<int>(rows[line].size()); ++col) {
      const Vec2 cell(row, static_cast<float>(col));
      switch (rows[line][col]) {
        case '#':
          continue;
        case 'O':
          picture.centre = cell;
          break;
        case 'S':
          picture.swap = cell;
          break;
        case '2':
          picture.second = cell;
          break;
        case '3':
          picture.third = cell;
          break;
        default:
          break;
      }
      picture.free.push_back(cell);
    }
  }
  return picture;
}

TEST(LegacyJunctions, EachTemplateFitsWhereItsCellsAreFree) {
  // One board per template, in the order they are tried; only that template's cells are free.
  const std::vector<std::vector<std::string>> boards = {
      {"#######", "#######", "#######", "###O###", "##2S3##", "#######", "#######"},  // 1
      {"#######", "#######", "##2S3##", "###O###", "#######", "#######", "#######"},  // 2
      {"#######", "#######", "##3####", "##SO###", "##2####", "#######", "#######"},  // 3
      {"#######", "#######", "####3##", "###OS##", "####2##", "#######", "#######"},  // 4
      {"#######", "#######", "#######", "###O###", "###S23#", "#######", "#######"},  // 5
      {"#######", "#######", "#######", "###O###", "#32S###", "#######", "#######"},  // 6
      {"#######", "#######", "###S23#", "###O###", "#######", "#######", "#######"},  // 7
      {"#######", "#######", "#32S###", "###O###", "#######", "#######", "#######"},  // 8
      {"#######", "#######", "#######", "##SO###", "##2####", "##3####", "#######"},  // 9
      {"#######", "##3####", "##2####", "##SO###", "#######", "#######", "#######"},  // 10
      {"#######", "#######", "#######", "###OS##", "####2##", "####3##", "#######"},  // 11
      {"#######", "####3##", "####2##", "###OS##", "#######", "#######", "#######"},  // 12
      {"#######", "#######", "#######", "###O###", "###S###", "###2###", "###3###"},  // 13
      {"###3###", "###2###", "###S###", "###O###", "#######", "#######", "#######"},  // 14
      {"#######", "#######", "#######", "32SO###", "#######", "#######", "#######"},  // 15
      {"#######", "#######", "#######", "###OS23", "#######", "#######", "#######"},  // 16
  };
  for (size_t i = 0; i < boards.size(); ++i) {
    const Picture picture = Read(boards[i]);
    const auto junction = Ulti::GetConnectionPos(picture.centre.x, picture.centre.y, picture.free);
    ASSERT_TRUE(junction.has_value()) << "template " << i + 1;
    EXPECT_EQ(junction->changePos, picture.swap) << "template " << i + 1;
    EXPECT_THAT(junction->targetPos, ElementsAre(picture.centre, picture.second, picture.third))
        << "template " << i + 1;
  }
}

TEST(LegacyJunctions, TakesTheFirstTemplateThatFitsAndNoneWhenNoneDoes) {
  // With every cell free the centre (4, 4) takes the row below it, centred on the swap cell.
  const auto first =
      Ulti::GetConnectionPos(4, 4,
                             Read({".........", ".........", ".........", ".........", ".........",
                                   ".........", ".........", ".........", "........."})
                                 .free);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->changePos, Vec2(3, 4));
  EXPECT_THAT(first->targetPos, ElementsAre(Vec2(4, 4), Vec2(3, 3), Vec2(3, 5)));

  // On the bottom row nothing below fits: the row above comes first.
  const auto bottom = Ulti::GetConnectionPos(0, 2, Read({".....", ".....", "....."}).free);
  ASSERT_TRUE(bottom.has_value());
  EXPECT_EQ(bottom->changePos, Vec2(1, 2));
  EXPECT_THAT(bottom->targetPos, ElementsAre(Vec2(0, 2), Vec2(1, 1), Vec2(1, 3)));

  // Only the column above the corner is free.
  const Picture corner = Read({"3###", "2###", "S###", "O###"});
  const auto column = Ulti::GetConnectionPos(0, 0, corner.free);
  ASSERT_TRUE(column.has_value());
  EXPECT_EQ(column->changePos, Vec2(1, 0));
  EXPECT_THAT(column->targetPos, ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(3, 0)));

  // Two free cells, or a line broken by a cell that may not move, make no junction.
  EXPECT_FALSE(Ulti::GetConnectionPos(0, 0, Read({"O.#"}).free).has_value());
  EXPECT_FALSE(Ulti::GetConnectionPos(0, 0, Read({"O..#.", "#####", "#####"}).free).has_value());
  EXPECT_TRUE(Ulti::PD_IsShuffleEndDropPos_X({}, {}));
  EXPECT_FALSE(Ulti::PD_IsShuffleEndDropPos_X({Vec2(0, 1)}, {Vec2(0, 0)}));
}

}  // namespace
}  // namespace tilva::legacy
