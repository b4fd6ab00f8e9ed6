// The editor's board and its fields: sizes, clearing, levels that cannot be loaded, typed numbers and keys.

#include <gmock/gmock.h>

#include "board_elements/buildings/base_build.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tests/tools/editor/editor_fixture.h"

namespace tilva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum BlockType;

// The cases sit on both edges of the limits: 9 x 11 and 1 x 1 are taken, while one column more,
// one row more or a width of zero is refused.
TEST_F(Editor, AppliesSizesWithinTheBoardsLimits) {
  const std::tuple<int, int, bool> cases[] = {
      {9, 11, true}, {1, 1, true}, {10, 11, false}, {9, 12, false}, {0, 5, false}};
  for (const auto& [width, height, valid] : cases) {
    SCOPED_TRACE(fmt::format("{} x {}", width, height));
    editor().setWidth->SetText(std::to_string(width));
    editor().setHeight->SetText(std::to_string(height));
    editor().ApplySize();
    // Log() hands over the messages since it was last read, so each round expects exactly one.
    EXPECT_THAT(game.Log(), ElementsAre(valid ? "设置成功" : "无效的参数"));
    // All cases share one editor. The null matrix after 10 x 11 therefore also shows that a
    // refused size drops the 1 x 1 board made just before it.
    EXPECT_EQ(board().cellMatrix != nullptr, valid);
    EXPECT_EQ(editor().playButton->IsInteractable(), valid);
  }
  // The field drops letters, so "nine" leaves no number to read, and that is refused like a size
  // out of range.
  editor().setWidth->SetText("nine");
  editor().ApplySize();
  EXPECT_THAT(game.Log(), ElementsAre("无效的参数"));
}

TEST_F(Editor, ANewSizeLeavesNothingOfTheOldBoard) {
  Size(9, 11);
  // Each layer gets nine pieces, so a layer that the new size forgot to empty would show in the
  // counts below.
  for (int x = 0; x < 9; ++x) {
    Place(x, 0, red);
    Place(x, 1, honey);
    Place(x, 2, grass, 1);
  }
  Size(3, 3);
  game.Step();
  EXPECT_EQ(std::ssize(board().cellMatrix->cells()), 9);
  int squares = 0;
  for (const Object* child : editor().editorNode->children())
    squares += child->IsActive() && !child->IsGone();
  EXPECT_EQ(squares, 9);
  for (const Object* layer :
       {board().normalTransform.get(), board().topTransform.get(), board().bottomTransform.get()})
    EXPECT_EQ(std::ranges::count_if(layer->children(), [](const Object* piece) { return piece->IsActive(); }),
              0);
}

TEST_F(Editor, ClearReleasesEveryLockAndOccupation) {
  Size(4, 4);
  game.Run(2.5f);
  for (int lock = 0; lock < 3; ++lock) board().AddProtect();
  for (int taken = 0; taken < 3; ++taken) At(1, 1).AddOccupy();
  board().AddPerformSkill();
  board().AddCollecting();
  editor().Clear();
  EXPECT_EQ(board().protect, 0);
  EXPECT_EQ(At(1, 1).occupyed, 0);
  EXPECT_EQ(board().performSkillNumber, 0);
  EXPECT_EQ(board().collecting, 0);
  // A release that was still pending when Clear ran would come due in these three seconds and take
  // protect below 0.
  game.Run(3);
  EXPECT_EQ(board().protect, 0) << "the board's own start lock is not released twice";
}

TEST_F(Editor, ALevelOfAnImpossibleSizeLeavesNoBoardAndUnknownBuildingsAreSkipped) {
  Size(3, 3);
  LevelData wide = LevelOf({"???"});
  // The width alone is made wrong: 10 against a limit of 9.
  wide.x = 10;
  game.Put(3, wide);
  game.Load(3);
  EXPECT_THAT(game.Log(), Contains("无效参数,应在(1~9,1~11)之间"));
  EXPECT_FALSE(board().cellMatrix);
  EXPECT_FALSE(editor().playButton->IsInteractable());

  LevelData built = LevelOf({"???", "???"}, {.goals = "red=3"});
  built.buildLevel = true;
  // The last two numbers of a building are its coordinate. The first entry is dropped, and the
  // second must come through unchanged, both on the board and in the data built for saving.
  built.builds = std::vector<BuildData>{{7, 10, 0, 0}, {0, 12, 1, 2}};
  game.Put(4, built);
  game.Load(4);
  ASSERT_EQ(std::ssize(editor().builds), 1);
  EXPECT_EQ(editor().builds.front()->coordinate, (Vec2i{1, 2}));
  EXPECT_EQ(editor().BuildLevelData().builds, (std::vector<BuildData>{{0, 12, 1, 2}}));
}

TEST_F(Editor, FieldsHoldWholeNumbersOnly) {
  // A minus stays only at the front, and a point is dropped rather than ending the number, so
  // "7.5" becomes 75 and not 7.
  const std::pair<std::string, std::string> cases[] = {
      {"a1b2", "12"}, {"-5", "-5"}, {"3-4", "34"}, {"7.5", "75"}};
  for (const auto& [typed, kept] : cases) {
    editor().setLevel->SetText(typed);
    EXPECT_EQ(editor().setLevel->text(), kept) << typed;
  }
}

TEST_F(Editor, TheKeysSaveAndCountOnlyWhileNoFieldIsTyped) {
  editor().setLevel->Focus();
  // The key goes down and up before the next step, so the editor must notice a press that is
  // already over.
  input().SetKey(KeyOf('S'), true);
  input().SetKey(KeyOf('S'), false);
  game.Step(3);
  EXPECT_THAT(game.Log(), testing::IsEmpty());
  editor().setLevel->Unfocus();
  input().SetKey(KeyOf('S'), true);
  input().SetKey(KeyOf('S'), false);
  game.Step(3);
  EXPECT_THAT(game.Log(), ElementsAre("没有数据，无法保存"));
}

}  // namespace
}  // namespace tilva
