#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

/// Six rows without a line. The 2×2 block stands on rows 3 and 4, columns 2 and 3, its anchor at (4, 2);
/// swapping (2, 3) with (2, 4) makes a line of three "A" right below it.
nlohmann::ordered_json BlockLevel(const std::string& key, const std::string& goal) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "EAABACD", "EABCDEA", "ABCDEAB"});
  level["board"]["obj"][1][2] = key + "#1#@#@";
  level["board"]["obj"][1][3] = key + "#2#@#@";
  level["board"]["obj"][2][2] = key + "#3#@#@";
  level["board"]["obj"][2][3] = key + "#4#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{goal, 30}}});
  return level;
}

constexpr int kAnchorRow = 4;
constexpr int kAnchorCol = 2;

/// How many layers the block at the anchor still has.
int LayersLeft(LegacyGame& game) {
  Obj* anchor = game.At(kAnchorRow, kAnchorCol);
  if (anchor == nullptr) return -1;
  if (anchor->strawberryObj) return static_cast<int>(anchor->strawberryObj->strawberryObjs.size());
  if (anchor->_Obj_panzi) return static_cast<int>(anchor->_Obj_panzi->layers.Obj_panzis.size());
  if (anchor->_Obj_blp) return static_cast<int>(anchor->_Obj_blp->layers.Obj_panzis.size());
  if (anchor->_Obj_TM) return static_cast<int>(anchor->_Obj_TM->layers.Obj_panzis.size());
  if (anchor->_Obj_CX) return static_cast<int>(anchor->_Obj_CX->layers.Obj_panzis.size());
  return -1;
}

int GoalLeft(const std::string& key) {
  for (const Ref<TargetItem>& item : GameUI::instance->newtargetObjList) {
    if (item && item->key == key) return item->numberint;
  }
  return -1;
}

enum class Hit { kMatchBeside, kRowBlastThroughTwoCells };

struct StackCase {
  std::string key;
  std::string goal;
  Hit hit;
  int before;
  int after;
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.key; }

class LegacyStacks : public testing::TestWithParam<StackCase> {};

TEST_P(LegacyStacks, OneHitTakesItsLayers) {
  const StackCase& c = GetParam();
  auto level = BlockLevel(c.key, c.goal);
  if (c.hit == Hit::kRowBlastThroughTwoCells) level["board"]["obj"][1][0] = "B#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_EQ(LayersLeft(game), c.before);
  if (c.hit == Hit::kMatchBeside) {
    game.Do("swap 2 3 2 4");
  } else {
    SkillManager::insance->Skill_ClickPoint(*game.At(kAnchorRow, 0));
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), c.after);
  for (int row : {3, 4}) {
    for (int col : {2, 3})
      EXPECT_EQ(game.At(row, col)->data.key, c.key) << "the block stands, (" << row << ", " << col << ")";
  }
  game.ExpectWholeBoard();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LegacyStacks,
    testing::Values(
        // One wave reaches the anchor once, through whichever cell a match touches.
        StackCase{"CM", "A", Hit::kMatchBeside, 9, 8},
        StackCase{"NPANZI", "NPANZI", Hit::kMatchBeside, 11, 10},
        StackCase{"NBQL", "NBQL", Hit::kMatchBeside, 11, 11},
        StackCase{"NTM", "NTM", Hit::kMatchBeside, 3, 3}, StackCase{"NCX", "NCX", Hit::kMatchBeside, 4, 3},
        // A blast reaches the basket at its anchor only; the plates have no memory of blasts, the others do.
        StackCase{"CM", "A", Hit::kRowBlastThroughTwoCells, 9, 8},
        StackCase{"NPANZI", "NPANZI", Hit::kRowBlastThroughTwoCells, 11, 9},
        StackCase{"NBQL", "NBQL", Hit::kRowBlastThroughTwoCells, 11, 10},
        StackCase{"NTM", "NTM", Hit::kRowBlastThroughTwoCells, 3, 2},
        StackCase{"NCX", "NCX", Hit::kRowBlastThroughTwoCells, 4, 3}),
    [](const auto& info) {
      return info.param.key + (info.param.hit == Hit::kMatchBeside ? "_match" : "_row_blast");
    });

struct EndCase {
  std::string key;
  std::string goal;
  SkillType skill;
  int hits;
  int goals;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.key << " by " << SkillName(c.skill); }

class LegacyStackEnds : public testing::TestWithParam<EndCase> {};

TEST_P(LegacyStackEnds, TheLastLayerTakesTheBlockOffAndItsGoalsArrive) {
  const EndCase& c = GetParam();
  LegacyGame game(BlockLevel(c.key, c.goal));
  game.Do("settle");
  const int goal = GoalLeft(c.goal);
  // Each hit a blast of its own, through a cell other than the anchor.
  for (int i = 0; i < c.hits; ++i) {
    ASSERT_NE(LayersLeft(game), -1) << "it left after " << i << " hits";
    Obj* cell = c.key == "CM" ? game.At(kAnchorRow, kAnchorCol) : game.At(kAnchorRow - 1, kAnchorCol + 1);
    ObjGeneration::instance->DesObjObj("A", *cell, "", c.skill, "blast-" + std::to_string(i) + "-");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1) << "the block is gone";
  for (int row : {3, 4}) {
    for (int col : {2, 3}) {
      ASSERT_NE(game.At(row, col), nullptr);
      EXPECT_NE(game.At(row, col)->data.key, c.key);
    }
  }
  EXPECT_EQ(GoalLeft(c.goal), goal - c.goals);
  game.ExpectWholeBoard();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LegacyStackEnds,
    testing::Values(
        // The first plate or pane brings nothing; a collector line takes a whole stack in one hit.
        EndCase{"NPANZI", "NPANZI", SkillType::H_SKILL, 11, 10},
        EndCase{"NPANZI", "NPANZI", SkillType::WJJ_SKILL, 1, 10},
        EndCase{"NBQL", "NBQL", SkillType::H_SKILL, 11, 10}, EndCase{"NTM", "NTM", SkillType::H_SKILL, 3, 1},
        EndCase{"NTM", "NTM", SkillType::WJJ_SKILL, 1, 1}, EndCase{"NCX", "NCX", SkillType::V_SKILL, 4, 1},
        EndCase{"NCX", "NCX", SkillType::WJJ_SKILL, 1, 1}),
    [](const auto& info) { return info.param.key + "_" + std::string(SkillName(info.param.skill)); });

TEST(LegacyStacks, AnEmptyBasketTakesItsBlockOff) {
  LegacyGame game(BlockLevel("CM", "A"));
  game.Do("settle");
  for (int i = 0; i < 9; ++i)
    ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, kAnchorCol), "", SkillType::None, "");
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
