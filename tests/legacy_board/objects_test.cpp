/*
 * Plays small hand-built levels through LegacyGame and checks how board objects answer matches,
 * blasts and collector lines: what they lose, what they credit and whether they leave. The level
 * builders patch JSON, the game is built from it and settled, and only then are objects looked up,
 * since they hang on the pieces of the finished board. Hits go straight into ObjGeneration,
 * RemoveManager or SkillManager, or come from a scripted swap, and game.Run advances time by exact
 * amounts to look between a hit and its consequences. The singletons reached through instance hold
 * the state of the current game, so they are read only while a LegacyGame is alive. Two
 * parameterised tables cover stacks in detail, and a last one crosses 23 kinds with six ways of
 * being hit.
 */
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/panels/panel_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/spawn.h"
#include "legacy_board/fx/fly_generation.h"
#include "legacy_board/fx/fx_generation.h"
#include "legacy_board/geometry/target_choice.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/card_openers.h"
#include "legacy_board/objects/charging_ball.h"
#include "legacy_board/objects/colour_collector.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/launchers.h"
#include "legacy_board/objects/layer_stacks.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/obj_strawberry.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"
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
  // The JSON lists the top row first while the board counts rows from the bottom, so with six rows
  // index 1 is board row 4 (5 - 1) and index 2 is row 3. The number after the key is the cell's
  // place in the block, from 1 at the upper left, which is the anchor, to 4 at the lower right.
  level["board"]["obj"][1][2] = key + "#1#@#@";
  level["board"]["obj"][1][3] = key + "#2#@#@";
  level["board"]["obj"][2][2] = key + "#3#@#@";
  level["board"]["obj"][2][3] = key + "#4#@#@";
  // Thirty is more than one block credits in these tests (at most 10), so hitting a block never
  // meets its own goal, and the amount left can be compared before and after.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{goal, 30}}});
  return level;
}

// RowLevel puts its first one-cell object on this same cell, so the two constants serve both for
// blocks and for single objects.
constexpr int kAnchorRow = 4;
constexpr int kAnchorCol = 2;

/// How many layers the block at the anchor still has.
int LayersLeft(LegacyGame& game) {
  // Returns -1 both for an empty cell and for a piece that carries none of these objects, which
  // lets callers read -1 as "the block is gone". A 0 would mean something else: the object is
  // still attached but has nothing left.
  Obj* anchor = game.At(kAnchorRow, kAnchorCol);
  if (anchor == nullptr) return -1;
  if (anchor->strawberryObj) return static_cast<int>(anchor->strawberryObj->strawberryObjs.size());
  if (anchor->_Obj_panzi) return static_cast<int>(anchor->_Obj_panzi->layers.Obj_panzis.size());
  if (anchor->_Obj_blp) return static_cast<int>(anchor->_Obj_blp->layers.Obj_panzis.size());
  if (anchor->_Obj_TM) return static_cast<int>(anchor->_Obj_TM->layers.Obj_panzis.size());
  if (anchor->_Obj_CX) return static_cast<int>(anchor->_Obj_CX->layers.Obj_panzis.size());
  if (anchor->_Obj_YS) return anchor->_Obj_YS->max;
  if (anchor->_Obj_BP) return anchor->_Obj_BP->max;
  if (anchor->_Obj_NW) return anchor->_Obj_NW->max;
  // This index rises with hits where the other counts fall, so it is turned round: a fresh block
  // at 0 reads as 4, and after one hit index 1 reads as 3.
  if (anchor->_Obj_TGH) return 4 - anchor->_Obj_TGH->index;
  return -1;
}

// The amount still wanted, which falls as credits arrive: a goal that started at 9 and reads 8 has
// had one credit. A key that is not among the level's targets gives -1, so pass only keys the
// level was built with.
int GoalLeft(const std::string& key) {
  for (const Ref<TargetItem>& item : GameUI::instance->newtargetObjList) {
    if (item && item->key == key) return item->numberint;
  }
  return -1;
}

// The match comes from a real swap whose line lies along the block's lower edge, under two of its
// cells. The blast runs along row 4 and so crosses both upper cells, (4, 2) and (4, 3), which
// shows whether a kind counts one blast twice.
enum class Hit { kMatchBeside, kRowBlastThroughTwoCells };

// The numbers are readings of LayersLeft around a single hit. Equal values mean that the kind
// refuses this hit; a drop of two means that it counted both cells the blast went through.
struct StackCase {
  std::string key;
  std::string goal;
  Hit hit;
  int before;
  int after;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the parameter in
// failure messages, so it has to stay in the namespace of the struct.
void PrintTo(const StackCase& c, std::ostream* out) { *out << c.key; }

class LegacyStacks : public testing::TestWithParam<StackCase> {};

TEST_P(LegacyStacks, OneHitTakesItsLayers) {
  const StackCase& c = GetParam();
  auto level = BlockLevel(c.key, c.goal);
  // Puts a "B" piece with a row special at column 0 of row 4, left of the block, for
  // Skill_ClickPoint to set off below. It goes in before the game is built, because the level is
  // read at construction.
  if (c.hit == Hit::kRowBlastThroughTwoCells) level["board"]["obj"][1][0] = "B#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  // Checks the starting size first; without it a block that was never built, reading -1, would
  // show up only as a puzzling number after the hit.
  ASSERT_EQ(LayersLeft(game), c.before);
  if (c.hit == Hit::kMatchBeside) {
    game.Do("swap 2 3 2 4");
  } else {
    SkillManager::insance->Skill_ClickPoint(*game.At(kAnchorRow, 0));
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), c.after);
  // The smallest count left in the table is 2, so after one hit no block may have lost a cell, and
  // all four must still carry the key.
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
      // GoogleTest wants unique names made of letters, digits and underscores. Every key stands in
      // the table twice, once for each kind of hit, so the key alone would not do.
      return info.param.key + (info.param.hit == Hit::kMatchBeside ? "_match" : "_row_blast");
    });

// The hits are the exact number needed, neither more nor fewer: the test demands that the block
// still stands before each one and is gone after the last. Eleven row hits on "NPANZI" take eleven
// layers and bring 10 goals, while one collector line brings the same 10 at once.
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
  // Read before the first hit, because the check at the end compares the difference and not an
  // absolute amount.
  const int goal = GoalLeft(c.goal);
  // Each hit a blast of its own, through a cell other than the anchor.
  for (int i = 0; i < c.hits; ++i) {
    ASSERT_NE(LayersLeft(game), -1) << "it left after " << i << " hits";
    Obj* cell = c.key == "CM" ? game.At(kAnchorRow, kAnchorCol) : game.At(kAnchorRow - 1, kAnchorCol + 1);
    // The number in the id makes every hit a new blast: "blast-0-", "blast-1-" and so on. With one
    // fixed id, the kinds that remember a blast would take the first hit and ignore the rest.
    ObjGeneration::instance->DesObjObj("A", *cell, "", c.skill, "blast-" + std::to_string(i) + "-");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1) << "the block is gone";
  for (int row : {3, 4}) {
    for (int col : {2, 3}) {
      // The cell has to be filled again by now, and the assertion stops the test before the next
      // line reads through a null pointer.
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

// As a plain test this is registered under "LegacyStacks", while the parameterised ones above are
// registered under "Kinds/LegacyStacks", so the two can share the name without a clash.
TEST(LegacyStacks, AnEmptyBasketTakesItsBlockOff) {
  LegacyGame game(BlockLevel("CM", "A"));
  game.Do("settle");
  // A basket starts with 9, as the table above has it, so the ninth hit is the one that empties
  // it. The hits carry neither a skill nor an id and count one by one although no time passes
  // between them.
  for (int i = 0; i < 9; ++i)
    ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, kAnchorCol), "", SkillType::None, "");
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  game.ExpectWholeBoard();
}

/// The plain board with one-cell objects on row 4 from column 2 on.
nlohmann::ordered_json RowLevel(const std::vector<std::string>& keys, const std::string& goal) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  // Index 1 is board row 4. The board is seven columns wide, so five keys fit from column 2 to
  // column 6; a sixth would lengthen the JSON row instead of failing here.
  for (size_t i = 0; i < keys.size(); ++i) level["board"]["obj"][1][2 + i] = keys[i] + "#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{goal, 9}}});
  return level;
}

// Hits one cell of row 4 directly, without a swap or a special on the board. The cell must hold a
// piece, since it is dereferenced unchecked. Two calls with the same non-empty id stand for one
// blast that passes twice.
void HitAt(LegacyGame& game, int col, SkillType skill, const std::string& id) {
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, col), "", skill, id);
}

TEST(LegacyPans, FourHitsBreakAPanWhichTakesItsNeighboursAlongAndEachCreditsOnce) {
  LegacyGame game(RowLevel({"NNT", "NNT", "NNT2"}, "NNT"));
  game.Do("settle");
  Ref<Obj_NT> pan = game.At(kAnchorRow, 2)->_Obj_NT;
  // Three blasts with ids of their own, "b0-" to "b2-", bring the pan from 4 to 1. The next call
  // repeats "b2-" and must change nothing, and only "b3-" takes the last layer.
  for (int i = 0; i < 3; ++i) HitAt(game, 2, SkillType::H_SKILL, fmt::format("b{}-", i));
  EXPECT_EQ(pan->max, 1);
  HitAt(game, 2, SkillType::H_SKILL, "b2-");
  EXPECT_EQ(pan->max, 1) << "the same blast again";
  HitAt(game, 2, SkillType::H_SKILL, "b3-");
  EXPECT_EQ(pan->max, 0);
  // Hits while it breaks start no second break.
  game.Run(0.2);
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 2, SkillType::V_SKILL, "b4-");
  // Together with the 0.2 s above this makes 0.55 s since the last layer went: past the half
  // second at which the pan credits, and short of the 0.6 s at which its neighbour follows.
  // Changing either wait can push a check over one of these limits.
  game.Run(0.35);
  EXPECT_EQ(GoalLeft("NNT"), 8) << "the pan itself, half a second after its last layer";
  EXPECT_EQ(game.At(kAnchorRow, 3)->data.key, "NNT") << "its neighbour follows a tenth of a second later";
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NNT"), 7) << "the neighbour of its key; the \"NNT2\" pan beside that one stays";
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key, "NNT2");
  game.ExpectWholeBoard();
}

TEST(LegacyPans, ACollectorLineEmptiesAPanInOneHit) {
  LegacyGame game(RowLevel({"NNT2"}, "NNT"));
  game.Do("settle");
  // The count is read straight after the hit, before any time runs, because the pan itself is gone
  // once the board has settled.
  HitAt(game, 2, SkillType::WJJ_SKILL, "");
  EXPECT_EQ(game.At(kAnchorRow, 2)->_Obj_NT2->max, 0);
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NNT"), 8) << "an \"NNT2\" pan credits \"NNT\"";
  EXPECT_NE(game.At(kAnchorRow, 2)->data.key, "NNT2");
}

TEST(LegacyOysters, AGroupLeavesWithItsLastOpeningAndEachOysterCreditsOnce) {
  LegacyGame game(RowLevel({"NBZ", "NBZ", "NBZ", "NBZ2"}, "NBZ"));
  game.Do("settle");
  // Three hits fall on two oysters. The second hit on column 2 finds it open already and credits
  // nothing, so the goal goes from 9 to 7 and not to 6.
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 3, SkillType::H_SKILL, "x");
  EXPECT_EQ(GoalLeft("NBZ"), 7);
  EXPECT_TRUE(game.At(kAnchorRow, 2)->_Obj_BZ->removestate);
  // Opens the last closed oyster of the group. The credit comes with the hit, while the three
  // leave only as the board settles.
  HitAt(game, 4, SkillType::None, "");
  EXPECT_EQ(GoalLeft("NBZ"), 6);
  game.Do("settle");
  for (int col : {2, 3, 4}) EXPECT_NE(game.At(kAnchorRow, col)->data.key, "NBZ") << col;
  // The other kind beside them is a group of its own, of one: it opens, credits, and stays.
  HitAt(game, 5, SkillType::None, "");
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NBZ"), 5);
  EXPECT_EQ(game.At(kAnchorRow, 5)->data.key, "NBZ2");
  EXPECT_TRUE(game.At(kAnchorRow, 5)->_Obj_BZ2->removestate);
  game.ExpectWholeBoard();
}

/// A lamp block of the key on rows 1 to 3, columns 2 to 4, its anchor at (3, 2).
nlohmann::ordered_json LampLevel(const std::string& key) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  // Index 2 + r is board row 3 - r, so r = 0 is the top row of the block, and its first cell
  // carries the 1 that marks the anchor. The other eight cells have no number.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      level["board"]["obj"][2 + r][2 + c] = key + (r == 0 && c == 0 ? "#1#@#@" : "#@#@#@");
  }
  // The goal is "NCD1" whatever key the block is built with: the test below uses "NCD3" blocks,
  // and their lamps still credit this one.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NCD1", 9}}});
  return level;
}

TEST(LegacyLamps, AMatchOfItsColourOrAnyBlastPutsALampOutAndTheColourTurnsEachMove) {
  LegacyGame game(LampLevel("NCD3"));
  game.Do("settle");
  Ref<obj_deng> lamp = game.At(3, 2)->_obj_deng;
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->mycolor, 3);
  EXPECT_EQ(lamp->mykey, "C");
  // The hits in this test fall on different cells of the block, here its lower right corner, and
  // all reach the one lamp object that was looked up at the anchor.
  ObjGeneration::instance->DesObjObj("A", *game.At(1, 4), "", SkillType::None, "");
  EXPECT_EQ(lamp->max, 9) << "a match of another colour";
  ObjGeneration::instance->DesObjObj("C", *game.At(1, 4), "", SkillType::None, "");
  EXPECT_EQ(lamp->max, 8);
  ObjGeneration::instance->DesObjObj("A", *game.At(2, 2), "", SkillType::H_SKILL, "row-1-");
  ObjGeneration::instance->DesObjObj("A", *game.At(2, 3), "", SkillType::H_SKILL, "row-1-");
  EXPECT_EQ(lamp->max, 7) << "one blast through two cells";
  EXPECT_EQ(GoalLeft("NCD1"), 7);
  lamp->changecolor();
  // The turn takes time: at 0.6 s the key is still the old one, and at 1.2 s it is the new one. A
  // match in between is therefore judged by the old colour.
  game.Run(0.6);
  EXPECT_EQ(lamp->mykey, "C") << "the key turns with the pictures, not before";
  game.Run(0.6);
  EXPECT_EQ(lamp->mykey, "D");
  // With the turn above that makes four steps, so colour 3 goes to 4 and comes back round to 3.
  // The three calls follow each other without a pause and must all count.
  for (int i = 0; i < 3; ++i) lamp->changecolor();
  game.Run(1.5);
  EXPECT_EQ(lamp->mycolor, 3) << "four colours round";
  // Seven lamps are still lit here, and the goal stands at 7. One collector line puts them all out
  // and credits each, which brings the goal to exactly 0.
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 4), "", SkillType::WJJ_SKILL, "");
  EXPECT_EQ(GoalLeft("NCD1"), 0) << "a collector line puts out every lamp at once";
  game.Do("settle");
  for (int row = 1; row <= 3; ++row) {
    for (int col = 2; col <= 4; ++col) EXPECT_FALSE(game.At(row, col)->data.key.starts_with("NCD"));
  }
  game.ExpectWholeBoard();
}

/// An anchor at (2, 4) pointing up, segments at (3, 4), (4, 4) and (6, 4), a plain piece between them.
nlohmann::ordered_json LineLevel(const std::string& family) {
  auto level =
      LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB", "BCDEABC", "CDEABCD"});
  // Turns a board row into the JSON index, here with eight rows: row 2 is index 5. It returns a
  // reference, so an assignment through it writes into the level itself.
  const auto at = [&level](int row, int col) -> nlohmann::ordered_json& {
    return level["board"]["obj"][7 - row][col];
  };
  at(2, 4) = family + "1#@#@#@";
  // Row 5 is left out on purpose, so that the line has to look past a plain piece to find its
  // third segment.
  for (int row : {3, 4, 6}) at(row, 4) = family + "0#@#@#@";
  return level;
}

TEST(LegacyLines, TheCrusherGivesUpItsFarthestSegmentAtEachHitAndLeavesWithItsLast) {
  LegacyGame game(LineLevel("NDJ"));
  game.Do("settle");
  Ref<Obj_DJ> line = game.At(2, 4)->_Obj_DJ;
  ASSERT_TRUE(line);
  EXPECT_EQ(line->ilen, 3) << "the plain piece at (5, 4) is passed over";
  EXPECT_EQ(line->skeletonAnimation->Current(0), "static3");
  // Each segment found points back to the line object of the anchor, which is how a hit on a
  // segment reaches the line.
  EXPECT_EQ(game.At(6, 4)->MainDJ.get(), line.get());
  // The nearest segment is the one to hit repeatedly: the line gives up its farthest first, so
  // this raw pointer stays good through the hits below. A pointer to (6, 4) would not survive the
  // first.
  Obj* segment = game.At(3, 4);
  ObjGeneration::instance->DesObjObj("A", *segment, "", SkillType::None, "");
  // Half of the tenth of a second that must lie between two counted hits, so the next one is
  // dropped and the length goes from 3 to 2 only.
  game.Run(0.05);
  ObjGeneration::instance->DesObjObj("A", *segment, "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 2) << "a tenth of a second apart";
  game.Run(0.6);
  // The cell may be empty while pieces are still falling, so null is read as an empty key.
  EXPECT_NE(game.At(6, 4) ? game.At(6, 4)->data.key : "", "NDJ0") << "the farthest went";
  EXPECT_EQ(game.At(4, 4)->data.key, "NDJ0");
  ObjGeneration::instance->DesObjObj("A", *segment, "", SkillType::H_SKILL, "x");
  game.Run(0.2);
  // The third hit that counts, this time on the anchor itself: it works like one on a segment and
  // takes the length from 1 to 0. The 0.2 s before it keep it clear of the tenth of a second.
  ObjGeneration::instance->DesObjObj("A", *game.At(2, 4), "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 0);
  game.Run(1.2);
  game.Do("settle");
  for (int row : {2, 3, 4}) {
    EXPECT_FALSE(game.At(row, 4)->data.key.starts_with("NDJ")) << "row " << row;
  }
  game.ExpectWholeBoard();
}

TEST(LegacyLines, ThePipeYieldsToSpecialsOnlyAndOnceABlast) {
  LegacyGame game(LineLevel("NXDJ"));
  game.Do("settle");
  Ref<Obj_XDJ> line = game.At(2, 4)->_Obj_XDJ;
  ASSERT_TRUE(line);
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 4), "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 3) << "a match";
  // Both calls carry the id "col-1-", as when one column blast crosses two segments of the same
  // line, so the length falls from 3 to 2 and not to 1.
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 4), "", SkillType::V_SKILL, "col-1-");
  ObjGeneration::instance->DesObjObj("A", *game.At(4, 4), "", SkillType::V_SKILL, "col-1-");
  EXPECT_EQ(line->ilen, 2) << "one blast through two segments";
  game.Run(0.6);
  game.Do("settle");
  EXPECT_EQ(game.At(4, 4)->data.key, "NXDJ0");
  EXPECT_NE(game.At(6, 4)->data.key, "NXDJ0");
}

/// A key box where the block level has its block, its slots of the colours given.
nlohmann::ordered_json SlotLevel(const std::array<std::string, 4>& colours) {
  auto level = BlockLevel("NYS", "NYS");
  // JSON indices in the order of the slots: upper left, upper right, lower left, lower right. The
  // position in this list becomes the number from 1 to 4 in the cell's text, and the colour goes
  // into the last field.
  const std::pair<int, int> cells[] = {{1, 2}, {1, 3}, {2, 2}, {2, 3}};
  for (int i = 0; i < 4; ++i) {
    level["board"]["obj"][cells[i].first][cells[i].second] = fmt::format("NYS#{}#@#{}", i + 1, colours[i]);
  }
  return level;
}

// A cleared slot keeps its sprite and loses only the picture, so it is the picture that tells a
// full slot from an empty one.
int FullSlots(const Obj_YS& box) {
  return static_cast<int>(
      std::ranges::count_if(box.posSPR, [](const Ref<Sprite>& slot) { return slot && slot->picture(); }));
}

TEST(LegacySlotBoxes, MatchesClearTheFirstSlotOfTheirColourAndSpecialsAnySlot) {
  // Slots A, B, B, C.
  LegacyGame game(SlotLevel({"0", "1", "1", "2"}));
  game.Do("settle");
  Ref<Obj_YS> box = game.At(kAnchorRow, kAnchorCol)->_Obj_YS;
  ASSERT_TRUE(box);
  EXPECT_EQ(box->dKey[1], "B");
  // Slots 1 and 2 are both "B". One match clears just the first of them, which leaves three full
  // slots.
  ObjGeneration::instance->DesObjObj("B", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_FALSE(box->posSPR[1]->picture()) << "the first B";
  EXPECT_TRUE(box->posSPR[2]->picture());
  ObjGeneration::instance->DesObjObj("E", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_EQ(FullSlots(*box), 3) << "no slot is E";
  // The key passed is no colour of any slot, so only the skill lets this hit through. The second
  // call repeats the id and clears nothing, and the count goes from 3 to 2.
  ObjGeneration::instance->DesObjObj("NYS", *game.At(3, 2), "", SkillType::H_SKILL, "r1-");
  ObjGeneration::instance->DesObjObj("NYS", *game.At(3, 3), "", SkillType::H_SKILL, "r1-");
  EXPECT_EQ(FullSlots(*box), 2) << "one blast through two cells clears one slot";
  EXPECT_FALSE(box->posSPR[0]->picture()) << "a special takes the first full slot";
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NYS"), 28);
  // What is left is one "B" and one "C". Each match takes its own, the box leaves, and the goal
  // has fallen by one for each slot: 30 to 28 earlier, and to 26 at the end.
  ObjGeneration::instance->DesObjObj("B", *game.At(4, 3), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("C", *game.At(4, 3), "", SkillType::None, "");
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  EXPECT_EQ(GoalLeft("NYS"), 26);
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key, "NYS");
  game.ExpectWholeBoard();
}

TEST(LegacySlotBoxes, ASlotColourOutsideTheFiveRefusesTheLevel) {
  // A slot that is not a number the reader refuses already.
  for (const std::string colour : {"5", "-1"}) {
    // The colours run from 0 to 4, for "A" to "E", so 5 and -1 are the nearest values outside on
    // either side. The other three slots are valid, which leaves the one colour as the only ground
    // for refusal.
    LegacyGame game(SlotLevel({"0", "1", colour, "2"}));
    game.Do("wait 1");
    const MyUIBase* refusal = MyUiManager::GetUI("BrokenLevelPanel");
    EXPECT_TRUE(refusal != nullptr && refusal->isOpenIng()) << colour;
  }
}

TEST(LegacyBubbleBoxes, SticksGoByColourOnceInATimeAndTheEmptyBoxClearsTheBoardTwoSecondsLater) {
  LegacyGame game(BlockLevel("NBP", "NBP"));
  game.Do("settle");
  Ref<Obj_BP> box = game.At(kAnchorRow, kAnchorCol)->_Obj_BP;
  ASSERT_TRUE(box);
  ObjGeneration::instance->DesObjObj("E", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_EQ(box->max, 8) << "no stick is E";
  // Longer than the 120 ms within which a second match is ignored, so the "B" match that follows
  // is judged by its colour alone.
  game.Run(0.2);
  ObjGeneration::instance->DesObjObj("B", *game.At(3, 3), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("B", *game.At(3, 2), "", SkillType::None, "");
  EXPECT_EQ(box->max, 7) << "two matches within 120 ms";
  // Taking a stick empties its colour entry, so that a later match cannot find the same stick
  // again.
  EXPECT_TRUE(box->dKey[2].empty());
  // No time has passed since the match above, so this also shows that a special is not held back
  // by the 120 ms that stop a second match.
  ObjGeneration::instance->DesObjObj("NBP", *game.At(3, 2), "", SkillType::V_SKILL, "c1-");
  EXPECT_EQ(box->max, 6) << "a special takes a stick whatever its colour";
  ObjGeneration::instance->DesObjObj("NBP", *game.At(3, 2), "", SkillType::WJJ_SKILL, "");
  EXPECT_EQ(box->max, 0) << "a collector line pulls the rest at once";
  EXPECT_TRUE(box->removestate);
  // The two waits straddle the fuse: at 1.8 s the box must still stand, and at 2.2 s it has gone
  // off. The collector hit above is the moment the fuse starts.
  game.Run(1.8);
  EXPECT_EQ(game.At(kAnchorRow, kAnchorCol)->data.key, "NBP") << "the fuse burns two seconds";
  game.Run(0.4);
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NBP"), 22) << "one goal a stick";
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key, "NBP");
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, ARackTakesFiveHitsAndPlainOnesAFifthOfASecondApart) {
  LegacyGame game(BlockLevel("NNW", "NNW"));
  game.Do("settle");
  Ref<Obj_NW> rack = game.At(kAnchorRow, kAnchorCol)->_Obj_NW;
  ASSERT_TRUE(rack);
  // The first match takes the rack from 5 to 4 and removes the potion at index 3; the second comes
  // at the same moment and is ignored, so the potion at index 2 stays.
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 2), "", SkillType::None, "");
  EXPECT_EQ(rack->max, 4) << "two matches within 120 ms";
  EXPECT_TRUE(rack->posSPR[3]->object().IsBeingDestroyed()) << "the top potion goes";
  EXPECT_FALSE(rack->posSPR[2]->object().IsBeingDestroyed());
  ObjGeneration::instance->DesObjObj("NNW", *game.At(3, 2), "", SkillType::H_SKILL, "r1-");
  EXPECT_EQ(rack->max, 3) << "a special's hit within that time counts";
  // The rack stands at 3 here, and each hit waits 0.2 s, longer than the 120 ms window, so that
  // all three count. With the match and the special above that makes the five hits.
  for (int i = 0; i < 3; ++i) {
    game.Run(0.2);
    ObjGeneration::instance->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1) << "the fifth hit empties it";
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key, "NNW");
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, TheThreeStageBlockCountsHitsATenthOfASecondApartAndEndsAtTheFourth) {
  LegacyGame game(BlockLevel("NTGH", "NTGH"));
  game.Do("settle");
  Ref<obj_tgh> block = game.At(kAnchorRow, kAnchorCol)->_Obj_TGH;
  ASSERT_TRUE(block);
  // Two hits at the same moment, the second from a special. Unlike the rack, this block drops it
  // all the same, so the index stops at 1. The picture follows the index.
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("A", *game.At(3, 2), "", SkillType::H_SKILL, "r-");
  EXPECT_EQ(block->index, 1) << "whatever their source";
  EXPECT_EQ(block->ngimg->picture(), Picture("legacy/tgh_1"));
  // Three more hits, 0.15 s apart and so just beyond the tenth of a second, take the index from 1
  // to 4, where the block ends.
  for (int i = 0; i < 3; ++i) {
    game.Run(0.15);
    ObjGeneration::instance->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  game.ExpectWholeBoard();
}

TEST(LegacyCards, ASpecialOpensAUfoBoxWhoseCardCountsOnArrivalAndTheLastClosesThemAll) {
  auto level = RowLevel({"NFEID", "NFEID", "NFEID"}, "NFEID");
  // The goal is 2 although three boxes stand on the board, so one box is still unopened when the
  // goal is met. That one shows that the closing sweep takes every box and not just the used ones.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NFEID", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  ASSERT_TRUE(game.At(kAnchorRow, 2)->_feidie);
  EXPECT_EQ(LevelManager::instance->iFEIDCount, 2);
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  EXPECT_EQ(LevelManager::instance->iFEIDCount, 2) << "a match beside it opens nothing";
  ObjGeneration::instance->DesObjObj("NFEID", *game.At(kAnchorRow, 2), "", SkillType::H_SKILL, "r-");
  // Two counts run side by side here: iFEIDCount falls when a card is asked for, and the goal only
  // when the card has arrived. Until then the goal still reads 2.
  EXPECT_EQ(LevelManager::instance->iFEIDCount, 1) << "the count falls at the request";
  EXPECT_EQ(GoalLeft("NFEID"), 2);
  game.Run(1.5);
  EXPECT_EQ(GoalLeft("NFEID"), 1) << "the card has arrived";
  ObjGeneration::instance->DesObjObj("NFEID", *game.At(kAnchorRow, 3), "", SkillType::V_SKILL, "c-");
  EXPECT_FALSE(game.At(kAnchorRow, 3)->_feidie->openstate);
  // 2.5 s after the last request the untouched box is still there; with the second that follows,
  // 3.5 s have passed and the sweep at three seconds is over.
  game.Run(2.5);
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key, "NFEID") << "three seconds after the last request";
  game.Run(1);
  EXPECT_EQ(GoalLeft("NFEID"), 0);
  // The sweep asks for no refill: the cells wait for the next move.
  for (int col : {2, 3, 4}) EXPECT_EQ(game.At(kAnchorRow, col), nullptr) << col;
}

TEST(LegacyCards, EachRemovalOfAMailBoxFliesALetterTillTheGoalHasThemAndThenAllShowClosed) {
  auto level = RowLevel({"NE", "NE", "NE"}, "NE");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NE", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  Ref<Obj_EScript> mail = game.At(kAnchorRow, 2)->objscr;
  ASSERT_TRUE(mail);
  // Starts at the goal's 2 and counts the letters still to be sent. It falls at the hit, ahead of
  // the goal, so that no more letters fly than the goal can use.
  EXPECT_EQ(LevelManager::instance->iNeCount, 2);
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  EXPECT_EQ(LevelManager::instance->iNeCount, 1);
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  EXPECT_EQ(LevelManager::instance->iNeCount, 0);
  game.Run(1.5);
  EXPECT_EQ(GoalLeft("NE"), 0) << "both letters arrived";
  for (int col : {2, 3, 4}) {
    ASSERT_EQ(game.At(kAnchorRow, col)->data.key, "NE") << "the boxes stay";
    EXPECT_FALSE(game.At(kAnchorRow, col)->objscr->openstate) << col;
  }
  // Uses the one box that has not been hit, so what is tested is the spent goal and not a spent
  // box. The count must stay at 0 rather than go below it.
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 4), "", SkillType::None, "");
  EXPECT_EQ(LevelManager::instance->iNeCount, 0) << "a spent goal flies nothing";
}

TEST(LegacyCards, TheLastGiftCardBurstsEveryGiftBoxOffTheBoardAndItRefills) {
  auto level = RowLevel({"NGT", "NGT", "NGT"}, "NGT");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NGT", 2}}});
  LegacyGame game(level);
  game.Do("settle");
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  // With the half second below this makes 1.7 s since the last request, around the burst at 1.5 s.
  // The third box was never hit and must go too. Unlike the UFO boxes, these cells are filled
  // again, hence the check of the whole board at the end.
  game.Run(1.2);
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key, "NGT") << "1.5 s after the last request";
  game.Run(0.5);
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NGT"), 0);
  for (int col : {2, 3, 4}) EXPECT_NE(game.At(kAnchorRow, col)->data.key, "NGT") << col;
  game.ExpectWholeBoard();
}

TEST(LegacyCards, ABowTieGivesItsCardOnlyWhileOpenOnceAndLeavesWhenItArrives) {
  auto level = RowLevel({"NHDJ1", "NHDJ2"}, "NHDJ1");
  LegacyGame game(level);
  game.Do("settle");
  // The key sets the starting state: "NHDJ1" begins open and "NHDJ2" closed. Both are held here
  // because the open one will have left its cell by the end.
  Ref<Obj_HDJ> open = game.At(kAnchorRow, 2)->objHdj;
  Ref<Obj_HDJ> closed = game.At(kAnchorRow, 3)->objHdj;
  ASSERT_TRUE(open && closed);
  EXPECT_TRUE(open->openstate);
  EXPECT_FALSE(closed->openstate);
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 3), "", SkillType::None, "");
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  game.Run(0.1);
  // Removed again while its card flies: one card, one credit.
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, 2), "", SkillType::None, "");
  game.Run(1.5);
  // Three hits give one credit, 9 to 8: the closed bow tie gives nothing, and the second hit on
  // the open one falls while its card is still in the air.
  EXPECT_EQ(GoalLeft("NHDJ1"), 8) << "the closed one gave nothing";
  game.Do("settle");
  EXPECT_NE(game.At(kAnchorRow, 2)->data.key, "NHDJ1") << "it left when its card arrived";
  EXPECT_EQ(game.At(kAnchorRow, 3)->data.key, "NHDJ2");
  // Called directly in place of a player's move. It opens the bow tie that was closed, which can
  // then give a card of its own.
  closed->MoveChange();
  EXPECT_TRUE(closed->openstate) << "a move opens it";
  game.ExpectWholeBoard();
}

/// The pieces of the board with `key`.
int CountKey(const std::string& key) {
  // Compares the whole key, so counting "E" does not take in "NE" pieces. Empty cells come back as
  // null and are skipped.
  int count = 0;
  const auto& grid = ObjGeneration::instance->objArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const Obj* piece = ObjGeneration::instance->At(row, col);
      if (piece != nullptr && piece->data.key == key) ++count;
    }
  }
  return count;
}

int CountUnders(const std::string& key) {
  int count = 0;
  const auto& grid = DownGeneration::instance->downArray;
  for (int row = 0; row < grid.rows(); ++row) {
    for (int col = 0; col < grid.columns(); ++col) {
      const auto* down = grid.Find(row, col);
      // Two checks are needed: the grid may have no entry for the cell, and an entry may itself be
      // an empty reference.
      if (down != nullptr && *down && (*down)->down.Key == key) ++count;
    }
  }
  return count;
}

/// A match beside the piece removes it as far as its object is concerned.
void RemoveBeside(LegacyGame& game, int col) {
  ObjGeneration::instance->DesObjObj("A", *game.At(kAnchorRow, col), "", SkillType::None, "");
}

int ShownLook(const obj_maozi& hat) {
  // Gives the index of the first look that is switched on: for a hat, 0 when empty up to 3 when
  // full, or the closed look. It gives -1 if none is shown.
  for (size_t i = 0; i < hat.stateobj.size(); ++i) {
    if (hat.stateobj[i]->IsActive()) return static_cast<int>(i);
  }
  return -1;
}

TEST(LegacyLaunchers, AHatFiresAtItsThirdChargeTurningThreePlainPiecesIntoE) {
  auto level = RowLevel({"NMAOZI"}, "E");
  // Refills can bring only "A" to "D", so any "E" that appears later comes from the hat and not
  // from chance.
  level["gemSpawnChance"] = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}};
  LegacyGame game(level);
  game.Do("settle");
  Ref<obj_maozi> hat = game.At(kAnchorRow, 2)->_obj_maozi;
  ASSERT_TRUE(hat);
  const int es = CountKey("E");
  const int budget = LevelManager::instance->iAddcolorZ;
  for (int look : {1, 2}) {
    RemoveBeside(game, 2);
    EXPECT_EQ(ShownLook(*hat), look);
  }
  RemoveBeside(game, 2);
  EXPECT_EQ(ShownLook(*hat), 3) << "the full hat shows before it throws";
  // The volley takes its three from the budget at the moment of firing, while the looks and the
  // thrown pieces follow over the next two seconds.
  EXPECT_EQ(LevelManager::instance->iAddcolorZ, budget - 3);
  game.Run(2);
  EXPECT_EQ(ShownLook(*hat), 0) << "empty again after the volley";
  game.Do("settle");
  // Asks for one more rather than three, because fresh "E" pieces can make lines and leave while
  // the board settles.
  EXPECT_GE(CountKey("E"), es + 1) << "its throws land on plain pieces";
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key, "NMAOZI") << "the hat stays";
  // A collector line charges it all at once.
  RemoveManager::instance->DesObjGame(*game.At(kAnchorRow, 2), 0, SkillType::WJJ_SKILL);
  EXPECT_EQ(ShownLook(*hat), 3);
  // The charge is back at 0 at once although the full look is still shown, so number alone cannot
  // tell a hat that has just fired from an empty one.
  EXPECT_EQ(hat->number, 0);
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyLaunchers, MeetingTheEGoalClosesEveryHatForGoodAndSweepsTheEPiecesLeft) {
  auto level = RowLevel({"NMAOZI", "NMAOZI"}, "E");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"E", 1}}});
  LegacyGame game(level);
  game.Do("settle");
  std::vector<Ref<obj_maozi>> hats = {game.At(kAnchorRow, 2)->_obj_maozi, game.At(kAnchorRow, 3)->_obj_maozi};
  ASSERT_EQ(ObjGeneration::instance->AllMaozi.size(), 2u);
  ASSERT_GT(CountKey("E"), 0);
  // Two charges leave the first hat one short of firing. The hit after it has closed would be the
  // third, so a hat that failed to ignore it would visibly change.
  for (int i = 0; i < 2; ++i) RemoveBeside(game, 2);
  // An "E" piece leaves and meets the goal.
  const auto e = [&game]() -> Obj* {
    // Finds the first "E" from the bottom row up and gives null if there is none. The count
    // asserted above makes sure one exists before the result is dereferenced.
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 7; ++col) {
        if (Obj* piece = game.At(row, col); piece && piece->data.key == "E") return piece;
      }
    }
    return nullptr;
  };
  ObjGeneration::instance->DesObjObj("E", *e(), "", SkillType::None, "");
  game.Run(1.5);
  ASSERT_EQ(GoalLeft("E"), 0);
  for (const Ref<obj_maozi>& hat : hats) {
    EXPECT_TRUE(hat->close);
    EXPECT_EQ(ShownLook(*hat), obj_maozi::kClosedLook);
  }
  RemoveBeside(game, 2);
  EXPECT_EQ(ShownLook(*hats[0]), obj_maozi::kClosedLook) << "a closed hat ignores charges";
  // Long enough for both sweeps, after one and three seconds, and for the pieces they take to be
  // gone.
  game.Run(5.5);
  EXPECT_EQ(CountKey("E"), 0) << "the sweeps after one and three seconds";
}

TEST(LegacyLaunchers, ASpreaderThrowsWhileItsBudgetLastsAndThenStopsForGood) {
  LegacyGame game(RowLevel({"NNG"}, "NNG"));
  game.Do("settle");
  Ref<Obj_NG> spreader = game.At(kAnchorRow, 2)->objNG;
  ASSERT_TRUE(spreader);
  EXPECT_EQ(LevelManager::instance->iAddNG, 9) << "the goal's count";
  // The index starts at 1, so two hits lead to 2 and 3, and the picture is the entry one below the
  // index.
  for (int stage : {2, 3}) {
    RemoveBeside(game, 2);
    EXPECT_EQ(spreader->index, stage);
    EXPECT_EQ(spreader->ngimg->picture(), Picture(spreader->splist[stage - 1]));
  }
  // The third hit completes the charge: the index returns to 1 and the throw costs three, taking
  // the budget from 9 to 6. Three "NNG2" pieces are on the board once it has landed.
  RemoveBeside(game, 2);
  EXPECT_EQ(spreader->index, 1);
  EXPECT_EQ(LevelManager::instance->iAddNG, 6);
  game.Run(2);
  game.Do("settle");
  EXPECT_EQ(CountKey("NNG2"), 3);
  EXPECT_EQ(GoalLeft("NNG"), 9) << "spreading credits nothing; removing what it spread does";
  // At -3 it still throws (-3 is not below -4); the next full charge switches it off.
  LevelManager::instance->iAddNG = -3;
  for (int i = 0; i < 3; ++i) RemoveBeside(game, 2);
  EXPECT_EQ(LevelManager::instance->iAddNG, -6);
  EXPECT_TRUE(spreader->openstate);
  // The budget is now -6, which is below -4, so this full charge throws nothing and switches the
  // spreader off, along with the flag in the level manager. Later hits leave the index at 1.
  for (int i = 0; i < 3; ++i) RemoveBeside(game, 2);
  EXPECT_FALSE(spreader->openstate);
  EXPECT_FALSE(LevelManager::instance->isNG);
  EXPECT_EQ(spreader->index, 1);
  RemoveBeside(game, 2);
  EXPECT_EQ(spreader->index, 1) << "off for good";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyLaunchers, AGrowerLaysGrassUnderThreePiecesAtEveryThirdHitAndNeverWhereGrassIs) {
  LegacyGame game(RowLevel({"NYC"}, "A"));
  game.Do("settle");
  Ref<Obj_YC> grower = game.At(kAnchorRow, 2)->objYC;
  ASSERT_TRUE(grower);
  // Two volleys of three hits each, with a pause after every hit. The under-layer must hold 3 and
  // then 6: a throw that landed on grass already there would leave the second count short.
  for (int volley = 1; volley <= 2; ++volley) {
    for (int i = 0; i < 3; ++i) {
      RemoveBeside(game, 2);
      game.Run(0.2);
    }
    game.Run(2);
    EXPECT_EQ(CountUnders("NDC2"), 3 * volley) << "each lands where there was none";
  }
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key, "NYC") << "it stays";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyChargingBall, TheFourthChargeFiresAVolleyThatIgnoresChargesAndSkipsPiecesGoneMeanwhile) {
  LegacyGame game(RowLevel({"MQ"}, "A"));
  game.Do("settle");
  Ref<Obj_MQ> ball = game.At(kAnchorRow, 2)->obj_MQ;
  ASSERT_TRUE(ball);
  for (int charge : {1, 2, 3}) {
    RemoveBeside(game, 2);
    EXPECT_EQ(ball->number, charge);
  }
  RemoveBeside(game, 2);
  // The count runs 1, 2, 3 and then back to 1 and not to 0, so the number alone does not show that
  // a volley is under way; skillIng does.
  EXPECT_EQ(ball->number, 1) << "the fourth fires and shows one again";
  EXPECT_TRUE(ball->skillIng);
  std::vector<Ref<Obj>> targets;
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      // The pieces chosen for the volley are marked as waiting for removal as soon as it starts,
      // so they can be gathered here, before any of them is hit.
      if (Obj* piece = game.At(row, col); piece && piece->data.objState == ObjState::WaitRemove)
        targets.emplace_back(piece);
    }
  }
  ASSERT_GE(targets.size(), 3u) << "one colour's pieces wait";
  game.Run(0.3);
  RemoveBeside(game, 2);
  EXPECT_EQ(ball->number, 1) << "a charge while it fires is dropped";
  // A target taken off during the pause is passed over.
  RemoveManager::instance->KillObj(*targets.front());
  // The wait grows with the volley, a tenth of a second for each target and 1.7 s besides: 8
  // targets make 2.5 s. A fixed time could end too early when a colour has many pieces.
  game.Run(static_cast<float>(targets.size()) * 0.1f + 1.7f);
  EXPECT_FALSE(ball->skillIng);
  EXPECT_TRUE(ball->line_Objs.empty());
  // Starts at 1, because the test itself has taken off target 0, and its absence would prove
  // nothing about the volley.
  for (size_t i = 1; i < targets.size(); ++i) EXPECT_FALSE(Present(targets[i].get())) << "target " << i;
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key, "MQ") << "the ball stays";
  game.Do("settle");
  game.ExpectWholeBoard();
}

/// Two "B" collectors pointing up, orders 2 (left) and 1 (right), each needing `count`.
nlohmann::ordered_json CollectorLevel(const std::string& count) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  // Index 2 is row 3 and index 3 is row 2, so each collector stands on two cells with its anchor
  // above. In the anchor's text the key is followed by the part, the count and the order; the
  // second cell has the part 3 and no count.
  level["board"]["obj"][2][1] = "NWJJB1#1#" + count + "#2";
  level["board"]["obj"][3][1] = "NWJJB1#3#@#@";
  level["board"]["obj"][2][5] = "NWJJB1#1#" + count + "#1";
  level["board"]["obj"][3][5] = "NWJJB1#3#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"B", 30}}});
  return level;
}

TEST(LegacyCollectors, PiecesGoToTheFirstOrderTillItHasReservedAllAndTheCountShowsItsDigits) {
  LegacyGame game(CollectorLevel("12"));
  game.Do("settle");
  ASSERT_EQ(GameManager::instance->allwjj.size(), 2u);
  Ref<Obj_WJJ> second = game.At(3, 1)->_Obj_WJJ;
  Ref<Obj_WJJ> first = game.At(3, 5)->_Obj_WJJ;
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->mykey, "B");
  EXPECT_EQ(first->mydir, 1);
  EXPECT_EQ(first->SecondCell(), Vec2i(2, 5));
  EXPECT_TRUE(first->b1->object().IsActive() && first->b2->object().IsActive());
  EXPECT_FALSE(first->a1->object().IsActive());
  // A count of 12 is shown on the two b sprites, one for each digit, and a1 stays hidden.
  EXPECT_EQ(first->b1->picture(), Picture("legacy/digit_1"));
  EXPECT_EQ(first->b2->picture(), Picture("legacy/digit_2"));
  // Every call reserves one place, even though no piece ever flies in. After twelve the first
  // collector has nothing left to reserve, so the thirteenth call gets the one with order 2.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(ObjGeneration::instance->clearWJJ("B"), first.get());
  EXPECT_EQ(ObjGeneration::instance->clearWJJ("B"), second.get()) << "then the order-2 one";
  EXPECT_EQ(ObjGeneration::instance->clearWJJ("C"), nullptr);
}

TEST(LegacyCollectors, TheLastArrivalFiresOnceLineHitsAndBothCellsLeave) {
  LegacyGame game(CollectorLevel("2"));
  game.Do("settle");
  Ref<Obj_WJJ> collector = game.At(3, 5)->_Obj_WJJ;
  ASSERT_TRUE(collector) << "a count of 2 is the collector's, not a special's";
  // Reservations lower the count at once; pieces reserved after it reached 0 still land.
  collector->ReadRemove();
  collector->ReadRemove();
  collector->ReadRemove();
  EXPECT_EQ(collector->max, 0);
  collector->Remove();
  EXPECT_FALSE(collector->fired) << "one is still on its way";
  // Held before the last arrival, because once the line has fired the cell will contain some other
  // piece or none.
  const Ref<Obj> above = game.At(4, 5);
  collector->Remove();
  EXPECT_TRUE(collector->fired);
  EXPECT_TRUE(GameUI::instance->wjjing);
  // The third reserved piece lands after the firing has begun. Two arrivals were enough for a
  // count of 2, and the checks below must hold in spite of this late one.
  collector->Remove();
  game.Run(0.5);
  EXPECT_FALSE(Present(above.get())) << "the line hits the cells above";
  game.Run(1.2);
  game.Do("settle");
  for (int row : {2, 3}) EXPECT_EQ(game.At(row, 5)->data.key.find("NWJJ"), std::string::npos) << row;
  EXPECT_EQ(game.At(3, 1)->data.key, "NWJJB1") << "the other one stays";
  game.ExpectWholeBoard();
}

TEST(LegacyCollectors, ARemovedPieceOfItsColourFliesInAndCounts) {
  LegacyGame game(CollectorLevel("3"));
  game.Do("settle");
  Ref<Obj_WJJ> collector = game.At(3, 5)->_Obj_WJJ;
  for (int row = 0; row < 6; ++row) {
    // As laid out, these columns have two "B" pieces, at (4, 0) and (2, 3). That is fewer than the
    // 3 needed, so the collector takes them in without firing.
    for (int col : {0, 3}) {
      if (Obj* piece = game.At(row, col); piece && piece->data.key == "B")
        ObjGeneration::instance->DesObjObj("B", *piece, "", SkillType::None, "");
    }
  }
  EXPECT_LT(collector->max, 3);
  game.Run(2.5);
  // A reservation raises this count, and the arrival brings it down again. A value left above 0
  // would mean a collector still waiting for a piece that never lands.
  EXPECT_EQ(collector->inFlight, 0) << "every piece arrived";
}

TEST(LegacyCollectors, ACountAbove999OrAnOrderOutsideOneToFiveRefusesTheLevel) {
  for (const auto& [count, order] : {std::pair{"1000", "1"}, std::pair{"5", "6"}, std::pair{"5", "0"}}) {
    auto level = CollectorLevel("5");
    // Only the right-hand collector is spoilt; the left one keeps a valid count and order. The
    // values sit just outside the limits: 1000 over 999, and orders 6 and 0 around 1 to 5.
    level["board"]["obj"][2][5] = fmt::format("NWJJB1#1#{}#{}", count, order);
    LegacyGame game(level);
    game.Do("wait 1");
    const MyUIBase* refusal = MyUiManager::GetUI("BrokenLevelPanel");
    EXPECT_TRUE(refusal != nullptr && refusal->isOpenIng()) << count << " " << order;
  }
}

TEST(LegacyCountdownBlocks, AUsedUpThreeStageBlockThrowsFourShardsOntoPlainPieces) {
  LegacyGame game(BlockLevel("NTGH", "NTGH"));
  game.Do("settle");
  // All four hits fall on the same cell, with 0.15 s after each so that none is dropped. The
  // fourth uses the block up and sends out the four shards counted below.
  for (int i = 0; i < 4; ++i) {
    ObjGeneration::instance->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
    game.Run(0.15);
  }
  game.Run(2);
  game.Do("settle");
  EXPECT_EQ(CountKey("TGH1"), 4);
  game.ExpectWholeBoard();
}

TEST(LegacyPlaneTargets, ClosedBowTiesAreNoTargetAndTheTiersTakeAnOpenOneFirst) {
  LegacyGame game(RowLevel({"NHDJ2", "NHDJ1"}, "NHDJ1"));
  game.Do("settle");
  ASSERT_FALSE(game.At(kAnchorRow, 2)->objHdj->openstate);
  const Vec2 closed(kAnchorRow, 2);
  const Vec2 open(kAnchorRow, 3);
  EXPECT_EQ(Ulti::GetObjGround_X_Skillbak(), open) << "open bow ties of the goal come before plain pieces";
  // Clears the marks of claimed cells, in a grid the size of the board. Each call in the loop
  // claims the cell it returns, so no target comes twice and the loop ends at kNoTarget.
  SkillManager::insance->xArray = Grid<char>(6, 7, false);
  bool took_open = false;
  // Claimed one by one, the plane targets run through the board without the closed one.
  for (Vec2 target = Ulti::GetObjGround_X_Skill(); target != Ulti::kNoTarget;
       target = Ulti::GetObjGround_X_Skill()) {
    EXPECT_NE(target, closed);
    took_open |= target == open;
  }
  EXPECT_TRUE(took_open);
}

TEST(LegacyCountdownBlocks, AnEmptiedRackTurnsPiecesIntoBottlesAndCreditsItsGoalOnce) {
  LegacyGame game(BlockLevel("NNW", "NNW"));
  game.Do("settle");
  for (int i = 0; i < 5; ++i) {
    // Five hits without a pause: specials are not held back by the 120 ms of a match, but each
    // needs an id of its own to count as a new blast.
    ObjGeneration::instance->DesObjObj("NNW", *game.At(3, 3), "", SkillType::H_SKILL, fmt::format("r{}-", i));
  }
  game.Run(0.5);
  EXPECT_EQ(CountKey("NXN") + LevelManager::instance->DropXn, 0) << "the bottles are still in the air";
  game.Run(2);
  EXPECT_EQ(GoalLeft("NNW"), 29);
  // A bottle can end as an "NXN" piece or in the DropXn count, so the sum is checked; it must be 0
  // while they fly and 3 after they have landed.
  EXPECT_EQ(CountKey("NXN") + LevelManager::instance->DropXn, 3) << "three bottles landed";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyGoalIcons, EveryObjectGoalShowsItsIcon) {
  const std::vector<std::vector<std::string>> levels = {{"NPANZI", "NBQL", "NTM", "NCX"},
                                                        {"NNT", "NBZ", "NCD1", "NDJ1"},
                                                        {"NXDJ1", "NYS", "NBP", "NNW"},
                                                        {"NTGH", "NE", "NGT", "NFEID"},
                                                        {"NHDJ1", "E", "NNG", "TGH1"}};
  for (const auto& keys : levels) {
    auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
    level["Objective"]["target"] = nlohmann::ordered_json::array();
    for (const std::string& key : keys) level["Objective"]["target"].push_back({{key, 3}});
    LegacyGame game(level);
    game.Do("settle");
    for (size_t i = 0; i < keys.size(); ++i) {
      // The icons are compared by position, so the list has to keep the order in which the targets
      // were pushed. The board itself holds only plain pieces: a goal must find its picture
      // without the object being there.
      const TargetItem& item = *GameUI::instance->newtargetObjList[i];
      ASSERT_EQ(item.key, keys[i]);
      EXPECT_TRUE(item.image->picture()) << keys[i];
    }
  }
}

TEST(LegacyThrows, TwoItemsThrownAtOnePieceChangeItAndAnotherOne) {
  LegacyGame game(RowLevel({"A"}, "A"));
  game.Do("settle");
  // The first function says whether a piece can take the item when it lands, the second makes the
  // change. Once the first item has turned the piece into "TGH1" it no longer passes the test,
  // which is what sends the second item on to another piece.
  const Landing landing{
      [](const Obj& piece) { return piece.data.objState == ObjState::None && piece.data.type < 4; },
      [](Obj& piece) { piece.changeNTGH(); }};
  for (int i = 0; i < 2; ++i) {
    Object& fly =
        SpawnCopy(*FlyGeneration::instance->flyParent, "throw", FlyGeneration::instance->flyPrefabNMAOZI);
    ObjGeneration::instance->moveto(fly, Vec2(kAnchorRow, 2), landing);
  }
  // A 6-row board: each flight takes (6 × 0.2 + 0.3) × 0.45 s; the second flies on from there.
  game.Run(0.7);
  EXPECT_EQ(game.At(kAnchorRow, 2)->data.key, "TGH1");
  EXPECT_EQ(CountKey("TGH1"), 1) << "the second is on its way elsewhere";
  // One flight takes 0.675 s, so at 0.7 s only the first landing has happened. The second item
  // ends its further flight at about 1.35 s, well within the 1.7 s reached here.
  game.Run(1);
  EXPECT_EQ(CountKey("TGH1"), 2);
}

TEST(LegacyChargingBall, ABallTakenOffMidVolleyLetsItsTargetsGo) {
  LegacyGame game(RowLevel({"MQ"}, "A"));
  game.Do("settle");
  Ref<Obj_MQ> ball = game.At(kAnchorRow, 2)->obj_MQ;
  for (int i = 0; i < 4; ++i) RemoveBeside(game, 2);
  ASSERT_TRUE(ball->skillIng);
  // A copy, so that the targets can still be checked after the ball has been taken off, whatever
  // then becomes of its own list.
  const std::vector<Ref<Obj>> targets = ball->targets;
  ASSERT_FALSE(targets.empty());
  RemoveManager::instance->KillObj(*game.At(kAnchorRow, 2));
  game.Do("settle");
  for (const Ref<Obj>& target : targets) {
    // A target may have left while the board settled, so only those still present are checked.
    // They must be idle again: a piece left waiting for a ball that is gone would be stuck.
    if (Present(target.get())) {
      EXPECT_EQ(target->data.objState, ObjState::None);
    }
  }
  game.ExpectWholeBoard();
}

// Each of the 23 kinds, hit each way a wave can reach it: a match beside it, each special, a collector's
// line. The table says which ways take a step of it.

enum class Way { kMatch, kRow, kColumn, kBomb, kColourBomb, kCollectorLine };
// The order must stay that of the enumerators. Their values index both the names below and the
// digits of KindCase::steps, so a new way needs a name and a further digit in every row of the
// table.
constexpr Way kWays[] = {Way::kMatch, Way::kRow,        Way::kColumn,
                         Way::kBomb,  Way::kColourBomb, Way::kCollectorLine};

std::string_view WayName(Way way) {
  constexpr std::string_view kNames[] = {"match", "row", "column", "bomb", "colour_bomb", "collector_line"};
  return kNames[static_cast<int>(way)];
}

SkillType SpecialOf(Way way) {
  switch (way) {
    case Way::kRow:
      return SkillType::H_SKILL;
    case Way::kColumn:
      return SkillType::V_SKILL;
    case Way::kBomb:
      return SkillType::T_SKILL;
    case Way::kColourBomb:
      return SkillType::C_SKILL;
    case Way::kCollectorLine:
      return SkillType::WJJ_SKILL;
    // Covers kMatch, which carries no skill.
    default:
      return SkillType::None;
  }
}

/// What can be seen of the object at the anchor: its counts and flags; empty once it has left.
using Signature = std::vector<int>;

struct KindCase {
  std::string key;
  std::string goal;
  /// 1 for a block of 2×2, 3 for the lamp's 3×3, 2 for the collector's two cells; 0 for one cell.
  int block;
  /// For each way, in the order of `kWays`: '1' when it takes a step of the object.
  std::string steps;
  // Reads what a hit changes at once, since the test looks again after only 0.05 s. An empty
  // result means that the object is gone, which differs from any reading taken before and so
  // counts as a step.
  std::function<Signature(Obj&)> signature;
};

nlohmann::ordered_json KindLevel(const KindCase& c) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  auto& obj = level["board"]["obj"];
  // Takes the JSON index, so top 1 is board row 4. Whatever its shape, the object gets its anchor
  // at (kAnchorRow, kAnchorCol), where the test looks for it; the segment of a line goes to top 0,
  // in the row above.
  const auto set = [&obj](int top, int left, const std::string& text) { obj[top][left] = text; };
  // A slot box needs a colour in its last field and gets 0 to 3, that is "A" to "D". The "A" slot
  // matters, because the match in the test is of "A" and would otherwise clear nothing. The other
  // blocks leave the field as "@".
  if (c.block == 1) {
    const std::string extra = c.key == "NYS" ? "#@#" : "#@#@";
    set(1, 2, c.key + "#1" + (c.key == "NYS" ? "#@#0" : "#@#@"));
    set(1, 3, c.key + "#2" + (c.key == "NYS" ? "#@#1" : extra));
    set(2, 2, c.key + "#3" + (c.key == "NYS" ? "#@#2" : extra));
    set(2, 3, c.key + "#4" + (c.key == "NYS" ? "#@#3" : extra));
  } else if (c.block == 3) {
    // Indices 1 to 3 are rows 4 down to 2, one row higher than in LampLevel, so that the lamp
    // block shares the anchor of the other kinds.
    for (int top = 1; top <= 3; ++top) {
      for (int left = 2; left <= 4; ++left)
        set(top, left, c.key + (top == 1 && left == 2 ? "#1#@#@" : "#@#@#@"));
    }
  } else if (c.block == 2) {
    set(1, 2, c.key + "#1#5#@");
    set(2, 2, c.key + "#3#@#@");
  } else if (c.key == "NDJ1" || c.key == "NXDJ1") {
    set(1, 2, c.key + "#@#@#@");
    set(0, 2, c.key.substr(0, c.key.size() - 1) + "0#@#@#@");
  } else {
    set(1, 2, c.key + "#@#@#@");
  }
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{c.goal, 9}}});
  return level;
}

// Wraps a reader for one object type into a function on a piece, which gives an empty signature
// when the piece does not carry that object. Callers must name T themselves, because it cannot be
// deduced from a lambda.
template <class T>
std::function<Signature(Obj&)> Field(Ref<T> Obj::*field, std::function<Signature(T&)> read) {
  return [field, read](Obj& piece) -> Signature {
    if (!(piece.*field)) return {};
    return read(*(piece.*field));
  };
}

// For kinds whose hit shows in a count of the level and not in the object itself. The member
// pointer is resolved at the call, so the value is always that of the game now running.
Signature Counter(int LevelManager::*counter) { return {LevelManager::instance->*counter}; }

std::vector<KindCase> Cases() {
  // One generic reader serves the four stack kinds, as all of them keep their layers in
  // layers.Obj_panzis.
  const auto layers = [](auto& stack) { return Signature{static_cast<int>(stack.layers.Obj_panzis.size())}; };
  return {
      {"NE", "NE", 0, "111111",
       Field<Obj_EScript>(&Obj::objscr, [](auto&) { return Counter(&LevelManager::iNeCount); })},
      {"NGT", "NGT", 0, "111111",
       Field<obj_GT>(&Obj::objGt, [](auto&) { return Counter(&LevelManager::iNGTCount); })},
      {"NFEID", "NFEID", 0, "011111",
       Field<ob_feid>(&Obj::_feidie, [](auto&) { return Counter(&LevelManager::iFEIDCount); })},
      {"NHDJ1", "NHDJ1", 0, "111111",
       Field<Obj_HDJ>(&Obj::objHdj, [](auto& bow) { return Signature{bow.flying}; })},
      {"NMAOZI", "E", 0, "111111",
       Field<obj_maozi>(&Obj::_obj_maozi,
                        [](auto& hat) {
                          // Both values are needed: a collector line charges and fires the hat in
                          // one go and leaves the number at 0, as it was before, so only the
                          // volley count shows that anything happened.
                          return Signature{hat.number, hat.volleys};
                        })},
      {"NNG", "NNG", 0, "111111",
       Field<Obj_NG>(&Obj::objNG, [](auto& spreader) { return Signature{spreader.index}; })},
      {"NYC", "A", 0, "111111",
       Field<Obj_YC>(&Obj::objYC, [](auto& grower) { return Signature{grower.index}; })},
      {"NDJ1", "NDJ1", 0, "111111",
       Field<Obj_DJ>(&Obj::_Obj_DJ, [](auto& line) { return Signature{line.ilen}; })},
      {"NXDJ1", "NXDJ1", 0, "011111",
       Field<Obj_XDJ>(&Obj::_Obj_XDJ, [](auto& line) { return Signature{line.ilen}; })},
      {"MQ", "A", 0, "111111",
       Field<Obj_MQ>(&Obj::obj_MQ, [](auto& ball) { return Signature{ball.number}; })},
      {"CM", "A", 1, "111111",
       Field<Obj_Strawberry>(
           &Obj::strawberryObj,
           [](auto& basket) { return Signature{static_cast<int>(basket.strawberryObjs.size())}; })},
      {"NPANZI", "NPANZI", 1, "111111", Field<Obj_panzi>(&Obj::_Obj_panzi, layers)},
      {"NBQL", "NBQL", 1, "011111", Field<obj_blq>(&Obj::_Obj_blp, layers)},
      {"NTM", "NTM", 1, "011111", Field<Obj_TM>(&Obj::_Obj_TM, layers)},
      {"NCX", "NCX", 1, "111111", Field<Obj_CX>(&Obj::_Obj_CX, layers)},
      {"NNT", "NNT", 0, "111111", Field<Obj_NT>(&Obj::_Obj_NT, [](auto& pan) { return Signature{pan.max}; })},
      {"NNW", "NNW", 1, "111111",
       Field<Obj_NW>(&Obj::_Obj_NW, [](auto& rack) { return Signature{rack.max}; })},
      {"NTGH", "NTGH", 1, "111111",
       Field<obj_tgh>(&Obj::_Obj_TGH, [](auto& block) { return Signature{block.index}; })},
      {"NBZ", "NBZ", 0, "111111",
       Field<Obj_BZ>(&Obj::_Obj_BZ, [](auto& oyster) { return Signature{oyster.removestate}; })},
      {"NCD1", "NCD1", 3, "111111",
       Field<obj_deng>(&Obj::_obj_deng, [](auto& lamp) { return Signature{lamp.max}; })},
      {"NYS", "NYS", 1, "111111", Field<Obj_YS>(&Obj::_Obj_YS, [](auto& box) { return Signature{box.max}; })},
      {"NBP", "NBP", 1, "111111", Field<Obj_BP>(&Obj::_Obj_BP, [](auto& box) { return Signature{box.max}; })},
      {"NWJJB1", "B", 2, "000000",
       Field<Obj_WJJ>(&Obj::_Obj_WJJ,
                      [](auto& collector) {
                        // The count falls with a reservation and the flag with a firing comes on,
                        // so reading both makes sure that the six hits, none of which may touch a
                        // collector, cause neither.
                        return Signature{collector.max, collector.fired};
                      })},
  };
}

struct HitCase {
  KindCase kind;
  Way way;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.kind.key << " by " << WayName(c.way); }

class LegacyObjectHits : public testing::TestWithParam<HitCase> {};

TEST_P(LegacyObjectHits, TheWayTakesAStepOfTheObjectOrNone) {
  const HitCase& c = GetParam();
  LegacyGame game(KindLevel(c.kind));
  game.Do("settle");
  Obj* anchor = game.At(kAnchorRow, kAnchorCol);
  ASSERT_NE(anchor, nullptr);
  // Holds on to the piece so that it can be asked after the hit whether it is still on the board;
  // the cell by then may contain another piece.
  const Ref<Obj> held = anchor;
  const Signature before = c.kind.signature(*anchor);
  ASSERT_FALSE(before.empty()) << "the object is made";
  // The lamp's colour decides which matches put it out.
  std::string mainkey = "A";
  if (anchor->_obj_deng) mainkey = anchor->_obj_deng->mykey;
  if (c.way == Way::kMatch) {
    // A match to its left: the wave hits what stands beside it and takes such hits.
    const auto ground =
        ObjGeneration::instance->IsObjGround(kAnchorRow, kAnchorCol - 1, mainkey, SkillType::None, "");
    ObjGeneration::instance->DesGroundObjObj(mainkey, ground, "wave-1", SkillType::None, "");
  } else {
    // A blast takes two calls: the piece is handed over with the skill and an id, and
    // FxEndRemoveObj then carries out the removal. They follow each other directly, without
    // waiting for an effect to play.
    SkillManager::insance->RemoveObj(anchor, nullptr, SpecialOf(c.way), "table-blast-");
    FxGeneration::instance->FxEndRemoveObj();
  }
  // Short on purpose, so that the reading shows the hit itself and not what follows later, such as
  // falling pieces or a second match.
  game.Run(0.05);
  const Signature after = held && held->IsOnBoard() ? c.kind.signature(*held) : Signature{};
  const bool stepped = after != before;
  // Example: "NBQL" has the steps "011111", so kMatch, with the value 0, reads '0' and must change
  // nothing, while kRow reads '1' and must take a layer.
  const bool wanted = c.kind.steps[static_cast<int>(c.way)] == '1';
  EXPECT_EQ(stepped, wanted) << "before " << testing::PrintToString(before) << ", after "
                             << testing::PrintToString(after);
  game.Do("settle");
  LegacyGame::ExpectWholeBoard();
}

std::vector<HitCase> AllHits() {
  std::vector<HitCase> hits;
  for (const KindCase& kind : Cases()) {
    // Crosses the 23 kinds with the six ways, 138 tests in all. A row added to the table gets its
    // six tests without further work.
    for (const Way way : kWays) hits.push_back({kind, way});
  }
  return hits;
}

// The table is built when the tests are registered, before any game exists. That works only
// because its readers touch LevelManager::instance when they are called and not while the rows are
// being made.
INSTANTIATE_TEST_SUITE_P(Kinds, LegacyObjectHits, testing::ValuesIn(AllHits()), [](const auto& info) {
  return info.param.kind.key + "_" + std::string(WayName(info.param.way));
});

}  // namespace
}  // namespace tilva::legacy
