// The objects that stand on the board and give way hit by hit: stacks, pans, oysters, lamps, lines,
// slot and bubble boxes and the countdown blocks.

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
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/objects/berry_boxes.h"
#include "legacy_board/objects/bubble_box.h"
#include "legacy_board/objects/lamp_block.h"
#include "legacy_board/objects/layered_pan.h"
#include "legacy_board/objects/line_objects.h"
#include "legacy_board/objects/potion_bottle.h"
#include "legacy_board/objects/slot_boxes.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"
#include "legacy_board/skills/skill_manager.h"
#include "legacy_board/skills/target_choice.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

// How a stack is hit: by a match in the cells next to it, or by a row special whose blast crosses
// both of its columns.
enum class Hit { kMatchBeside, kRowBlastThroughTwoCells };

int TimesHeard(LegacyGame& game, std::string_view clip) {
  int times = 0;
  for (const auto& [played, count] : game.audio().played) {
    // Clips are matched by the end of their name, so a path in front makes no difference; counts
    // of clips that share the ending add up.
    if (played.ends_with(clip)) times += count;
  }
  return times;
}

/// The effects that the board's objects have left behind them.
int ObjectEffects() {
  int effects = 0;
  for (const Object* child : legacy::TheLevel().fxGeneration->fxParent->children()) {
    // Other children of the same parent are passed over by name. Callers compare the count before
    // and after, so effects that were there already do no harm.
    effects += child->name() == "object effect";
  }
  return effects;
}

// The layers are those LayersLeft reports before and after a single hit. The goal stands apart
// from the key because the two can differ: "CM" is played with the goal "A".
struct StackCase {
  std::string key;
  std::string goal;
  Hit hit;
  int before;
  int after;
};

// The test library finds this by the argument's type and prints the key in a failure instead of
// raw bytes.
void PrintTo(const StackCase& c, std::ostream* out) { *out << c.key; }

class LegacyStacks : public testing::TestWithParam<StackCase> {};

// Hits the block once, by a played match or by a row special, and compares the layers once the
// board is still.
TEST_P(LegacyStacks, OneHitTakesItsLayers) {
  const StackCase& c = GetParam();
  auto level = BlockLevel(c.key, c.goal);
  // The block covers rows 3 and 4, columns 2 and 3, with its anchor at (4, 2). Index 1 from the
  // top is row 4, so the special's blast passes through (4, 2) and (4, 3).
  if (c.hit == Hit::kRowBlastThroughTwoCells) level["board"]["obj"][1][0] = "B#@#1#@";
  LegacyGame game(level);
  game.Do("settle");
  // Without the right number to start from, the count after the hit would prove nothing.
  ASSERT_EQ(LayersLeft(game), c.before);
  if (c.hit == Hit::kMatchBeside) {
    // Both pieces are on row 2, right under the block, so the match touches it from below.
    game.Do("swap 2 3 2 4");
  } else {
    legacy::TheLevel().skillManager->Skill_ClickPoint(*game.At(kAnchorRow, 0));
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), c.after);
  for (int row : {3, 4}) {
    for (int col : {2, 3})
      EXPECT_EQ(game.At(row, col)->data.key(), c.key) << "the block stands, (" << row << ", " << col << ")";
  }
  game.ExpectWholeBoard();
}

// The numbers hold each kind's rule. "NBQL" and "NTM" ignore a match, so 11 stays 11 and 3 stays
// 3. A blast through two cells costs "NPANZI" two layers, 11 to 9, but "NBQL" one, 11 to 10,
// because it knows the blast again at the second cell.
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
      // Each key is listed once for each kind of hit, so the key alone would give two tests the
      // same name.
      return info.param.key + (info.param.hit == Hit::kMatchBeside ? "_match" : "_row_blast");
    });

// How many hits of one skill use a block up, and how much its goal has dropped by then.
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
    // LayersLeft gives -1 once the block is gone; further hits would land on whatever fell into
    // its place.
    ASSERT_NE(LayersLeft(game), -1) << "it left after " << i << " hits";
    Obj* cell = c.key == "CM" ? game.At(kAnchorRow, kAnchorCol) : game.At(kAnchorRow - 1, kAnchorCol + 1);
    // The number makes each blast a new one. With a fixed name, a block that remembers blasts
    // would take the second hit for the first again and stop losing layers.
    legacy::TheLevel().objGeneration->DesObjObj("A", *cell, "", c.skill, "blast-" + std::to_string(i) + "-");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1) << "the block is gone";
  for (int row : {3, 4}) {
    for (int col : {2, 3}) {
      // A settled board has no hole where the block stood, and the key below can be read only if a
      // piece is there.
      ASSERT_NE(game.At(row, col), nullptr);
      EXPECT_NE(game.At(row, col)->data.key(), c.key);
    }
  }
  EXPECT_EQ(GoalLeft(c.goal), goal - c.goals);
  game.ExpectWholeBoard();
}

// "NPANZI" has 11 layers and the first brings nothing, so 11 hits credit 10, and so does the
// single hit of a collector line. "NTM" and "NCX" credit 1 for the whole stack, whichever way it
// goes.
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
  // Nine layers, nine hits, and no frame in between: plain hits on the basket have to count even
  // when they come at the same moment.
  for (int i = 0; i < 9; ++i)
    legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(kAnchorRow, kAnchorCol), "", SkillType::None,
                                                "");
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  game.ExpectWholeBoard();
}

TEST(LegacyPans, FourHitsBreakAPanWhichTakesItsNeighboursAlongAndEachCreditsOnce) {
  LegacyGame game(RowLevel({"NNT", "NNT", "NNT2"}, "NNT"));
  game.Do("settle");
  Ref<Obj_NT> pan = game.At(kAnchorRow, 2)->Carried<Obj_NT>();
  // Three blasts with names of their own take the pan from 4 to 1. The loop ends on "b2-", which
  // is used again below to show that a repeated name costs nothing.
  for (int i = 0; i < 3; ++i) HitAt(game, 2, SkillType::H_SKILL, fmt::format("b{}-", i));
  EXPECT_EQ(pan->max, 1);
  HitAt(game, 2, SkillType::H_SKILL, "b2-");
  EXPECT_EQ(pan->max, 1) << "the same blast again";
  HitAt(game, 2, SkillType::H_SKILL, "b3-");
  EXPECT_EQ(pan->max, 0);
  // Hits while it breaks start no second break.
  game.Run(0.2);
  // One plain hit and one blast with a new name, both 0.2 seconds into the break. A second break
  // would show as a goal credited twice.
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 2, SkillType::V_SKILL, "b4-");
  // 0.2 and 0.35 make 0.55 seconds: past the half second at which the pan goes, but short of the
  // 0.6 at which its neighbour follows.
  game.Run(0.35);
  EXPECT_EQ(GoalLeft("NNT"), 8) << "the pan itself, half a second after its last layer";
  EXPECT_EQ(game.At(kAnchorRow, 3)->data.key(), "NNT") << "its neighbour follows a tenth of a second later";
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NNT"), 7) << "the neighbour of its key; the \"NNT2\" pan beside that one stays";
  EXPECT_EQ(game.At(kAnchorRow, 4)->data.key(), "NNT2");
  game.ExpectWholeBoard();
}

// The line needs no blast name and takes every layer, so the count is 0 at once while the pan
// itself leaves later.
TEST(LegacyPans, ACollectorLineEmptiesAPanInOneHit) {
  LegacyGame game(RowLevel({"NNT2"}, "NNT"));
  game.Do("settle");
  HitAt(game, 2, SkillType::WJJ_SKILL, "");
  EXPECT_EQ(game.At(kAnchorRow, 2)->Carried<Obj_NT>()->max, 0);
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NNT"), 8) << "an \"NNT2\" pan credits \"NNT\"";
  EXPECT_NE(game.At(kAnchorRow, 2)->data.key(), "NNT2");
}

TEST(LegacyOysters, AGroupLeavesWithItsLastOpeningAndEachOysterCreditsOnce) {
  LegacyGame game(RowLevel({"NBZ", "NBZ", "NBZ", "NBZ2"}, "NBZ"));
  game.Do("settle");
  // Column 2 is hit twice but opens once, so with column 3 the goal drops from 9 to 7. The open
  // oysters stay on the board while column 4 is still shut.
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 2, SkillType::None, "");
  HitAt(game, 3, SkillType::H_SKILL, "x");
  EXPECT_EQ(GoalLeft("NBZ"), 7);
  EXPECT_TRUE(game.At(kAnchorRow, 2)->Carried<Obj_BZ>()->removestate);
  // The third opening completes the group. The "NBZ2" beside it is still shut and does not hold
  // the others back.
  HitAt(game, 4, SkillType::None, "");
  EXPECT_EQ(GoalLeft("NBZ"), 6);
  game.Do("settle");
  for (int col : {2, 3, 4}) EXPECT_NE(game.At(kAnchorRow, col)->data.key(), "NBZ") << col;
  // The other kind beside them is a group of its own, of one: it opens, credits, and stays, though it
  // sounds its breaking as a group does.
  game.audio().played.clear();
  HitAt(game, 5, SkillType::None, "");
  EXPECT_EQ(TimesHeard(game, "guizipotion_container_break"), 1);
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NBZ"), 5);
  EXPECT_EQ(game.At(kAnchorRow, 5)->data.key(), "NBZ2");
  EXPECT_TRUE(game.At(kAnchorRow, 5)->Carried<Obj_BZ>()->removestate);
  game.ExpectWholeBoard();
}

/// A lamp block of the key on rows 1 to 3, columns 2 to 4, its anchor at (3, 2).
nlohmann::ordered_json LampLevel(const std::string& key) {
  // Six rows written from the top, so index 2 is row 5 - 2 = 3. The loops below go down from there
  // to row 1, and only the first cell carries the anchor's mark.
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c)
      level["board"]["obj"][2 + r][2 + c] = key + (r == 0 && c == 0 ? "#1#@#@" : "#@#@#@");
  }
  // The goal is "NCD1" whatever the block's own key: an "NCD3" block is credited here as well, one
  // for each of its nine lamps.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NCD1", 9}}});
  return level;
}

TEST(LegacyLamps, AMatchOfItsColourOrAnyBlastPutsALampOutAndTheColourTurnsEachMove) {
  LegacyGame game(LampLevel("NCD3"));
  game.Do("settle");
  Ref<obj_deng> lamp = game.At(3, 2)->Carried<obj_deng>();
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->mycolor, 3);
  EXPECT_EQ(lamp->mykey, "C");
  // (1, 4) is the corner farthest from the anchor at (3, 2); a hit on any cell of the block has to
  // reach the one component at the anchor.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(1, 4), "", SkillType::None, "");
  EXPECT_EQ(lamp->max, 9) << "a match of another colour";
  legacy::TheLevel().objGeneration->DesObjObj("C", *game.At(1, 4), "", SkillType::None, "");
  EXPECT_EQ(lamp->max, 8);
  // Both hits carry the name "row-1-", so the second is known as the same blast and puts out no
  // further lamp.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(2, 2), "", SkillType::H_SKILL, "row-1-");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(2, 3), "", SkillType::H_SKILL, "row-1-");
  EXPECT_EQ(lamp->max, 7) << "one blast through two cells";
  EXPECT_EQ(GoalLeft("NCD1"), 7);
  lamp->changecolor();
  game.Run(0.6);
  EXPECT_EQ(lamp->mykey, "C") << "the key turns with the pictures, not before";
  game.Run(0.6);
  EXPECT_EQ(lamp->mykey, "D");
  // These calls come with no time between them and each must still count. With the turn before
  // they make four, which brings colour 3 back to 3.
  for (int i = 0; i < 3; ++i) lamp->changecolor();
  game.Run(1.5);
  EXPECT_EQ(lamp->mycolor, 3) << "four colours round";
  // Two lamps are out and credited already, so the seven left bring the goal from 7 to 0.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 4), "", SkillType::WJJ_SKILL, "");
  EXPECT_EQ(GoalLeft("NCD1"), 0) << "a collector line puts out every lamp at once";
  game.Do("settle");
  for (int row = 1; row <= 3; ++row) {
    for (int col = 2; col <= 4; ++col) EXPECT_FALSE(game.At(row, col)->data.key().starts_with("NCD"));
  }
  game.ExpectWholeBoard();
}

TEST(LegacyLamps, APutOutBlockLeavesItsEffectForThreeSeconds) {
  LegacyGame game(LampLevel("NCD1"));
  game.Do("settle");
  Ref<obj_deng> lamp = game.At(3, 2)->Carried<obj_deng>();
  ASSERT_TRUE(lamp);
  // The board may hold such effects already, so the checks look at the difference.
  const int before = ObjectEffects();
  // The count is set by hand to reach the end without nine hits; Finished then reports true and
  // leaves the effect behind.
  lamp->max = 0;
  ASSERT_TRUE(lamp->Finished());
  EXPECT_EQ(ObjectEffects(), before + 1);
  // 2.9 and then 3.1 seconds, on either side of the three that the effect lives.
  game.Run(2.9);
  EXPECT_EQ(ObjectEffects(), before + 1);
  game.Run(0.2);
  EXPECT_EQ(ObjectEffects(), before);
}

/// An anchor at (2, 4) pointing up, segments at (3, 4), (4, 4) and (6, 4), a plain piece between them.
nlohmann::ordered_json LineLevel(const std::string& family) {
  auto level =
      LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB", "BCDEABC", "CDEABCD"});
  // Turns a board row into an index from the top: with eight rows, row 2 is index 5.
  const auto at = [&level](int row, int col) -> nlohmann::ordered_json& {
    return level["board"]["obj"][7 - row][col];
  };
  at(2, 4) = family + "1#@#@#@";
  // The suffix tells the parts apart: "1" is the anchor, which carries the line's component, and
  // "0" a segment, which finds it through Line.
  for (int row : {3, 4, 6}) at(row, 4) = family + "0#@#@#@";
  return level;
}

TEST(LegacyLines, TheCrusherGivesUpItsFarthestSegmentAtEachHitAndLeavesWithItsLast) {
  LegacyGame game(LineLevel("NDJ"));
  game.Do("settle");
  Ref<Obj_DJ> line = game.At(2, 4)->Carried<Obj_DJ>();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->ilen, 3) << "the plain piece at (5, 4) is passed over";
  EXPECT_EQ(line->skeletonAnimation->Current(0), "static3");
  EXPECT_EQ(game.At(6, 4)->Line<Obj_DJ>(), line.get());
  Obj* segment = game.At(3, 4);
  // The two hits are 0.05 seconds apart, less than the tenth the crusher asks for, so 3 becomes 2
  // and not 1.
  legacy::TheLevel().objGeneration->DesObjObj("A", *segment, "", SkillType::None, "");
  game.Run(0.05);
  legacy::TheLevel().objGeneration->DesObjObj("A", *segment, "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 2) << "a tenth of a second apart";
  game.Run(0.6);
  // The cell may be empty while pieces fall, so no piece is read as an empty key and not looked
  // into.
  EXPECT_NE(game.At(6, 4) ? game.At(6, 4)->data.key() : "", "NDJ0") << "the farthest went";
  EXPECT_EQ(game.At(4, 4)->data.key(), "NDJ0");
  legacy::TheLevel().objGeneration->DesObjObj("A", *segment, "", SkillType::H_SKILL, "x");
  // 0.2 seconds is long enough for the next hit to count. The blast takes 2 to 1, and the plain
  // hit on the anchor itself takes 1 to 0.
  game.Run(0.2);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(2, 4), "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 0);
  game.Run(1.2);
  game.Do("settle");
  for (int row : {2, 3, 4}) {
    EXPECT_FALSE(game.At(row, 4)->data.key().starts_with("NDJ")) << "row " << row;
  }
  game.ExpectWholeBoard();
}

TEST(LegacyLines, ThePipeYieldsToSpecialsOnlyAndOnceABlast) {
  LegacyGame game(LineLevel("NXDJ"));
  game.Do("settle");
  Ref<Obj_XDJ> line = game.At(2, 4)->Carried<Obj_XDJ>();
  ASSERT_TRUE(line);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 4), "", SkillType::None, "");
  EXPECT_EQ(line->ilen, 3) << "a match";
  // The two segments are hit under one name, so the pipe goes from 3 to 2. As the end is given up
  // first, (6, 4) changes while (4, 4) stays.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 4), "", SkillType::V_SKILL, "col-1-");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(4, 4), "", SkillType::V_SKILL, "col-1-");
  EXPECT_EQ(line->ilen, 2) << "one blast through two segments";
  game.Run(0.6);
  game.Do("settle");
  EXPECT_EQ(game.At(4, 4)->data.key(), "NXDJ0");
  EXPECT_NE(game.At(6, 4)->data.key(), "NXDJ0");
}

/// A key box where the block level has its block, its slots of the colours given.
nlohmann::ordered_json SlotLevel(const std::array<std::string, 4>& colours) {
  auto level = BlockLevel("NYS", "NYS");
  // The order gives the slots their numbers. Index 1 from the top is row 4, so slots 1 to 4 are
  // (4, 2), (4, 3), (3, 2) and (3, 3), the anchor first.
  const std::pair<int, int> cells[] = {{1, 2}, {1, 3}, {2, 2}, {2, 3}};
  for (int i = 0; i < 4; ++i) {
    level["board"]["obj"][cells[i].first][cells[i].second] = fmt::format("NYS#{}#@#{}", i + 1, colours[i]);
  }
  return level;
}

// A slot is full while its sprite exists and shows a picture; the sprite is tested first, as the
// reference may be empty.
int FullSlots(const Obj_YS& box) {
  return static_cast<int>(
      std::ranges::count_if(box.posSPR, [](const Ref<Sprite>& slot) { return slot && slot->picture(); }));
}

TEST(LegacySlotBoxes, MatchesClearTheFirstSlotOfTheirColourAndSpecialsAnySlot) {
  // Slots A, B, B, C.
  LegacyGame game(SlotLevel({"0", "1", "1", "2"}));
  game.Do("settle");
  Ref<Obj_YS> box = game.At(kAnchorRow, kAnchorCol)->Carried<Obj_YS>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->dKey[1], "B");
  // The match names a colour, not a slot, and the cell it comes through does not matter: (3, 3) is
  // slot 4, yet the B at index 1 is cleared.
  legacy::TheLevel().objGeneration->DesObjObj("B", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_FALSE(box->posSPR[1]->picture()) << "the first B";
  EXPECT_TRUE(box->posSPR[2]->picture());
  legacy::TheLevel().objGeneration->DesObjObj("E", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_EQ(FullSlots(*box), 3) << "no slot is E";
  // The key passed is no slot colour, so the special goes by order: index 0 is still full and is
  // emptied. The second hit has the same blast name and takes nothing, which leaves the B at index
  // 2 and the C at index 3.
  legacy::TheLevel().objGeneration->DesObjObj("NYS", *game.At(3, 2), "", SkillType::H_SKILL, "r1-");
  legacy::TheLevel().objGeneration->DesObjObj("NYS", *game.At(3, 3), "", SkillType::H_SKILL, "r1-");
  EXPECT_EQ(FullSlots(*box), 2) << "one blast through two cells clears one slot";
  EXPECT_FALSE(box->posSPR[0]->picture()) << "a special takes the first full slot";
  game.Do("settle");
  EXPECT_EQ(GoalLeft("NYS"), 28);
  // One match for each slot left. The goal, 28 after two slots, falls to 26 with the other two.
  legacy::TheLevel().objGeneration->DesObjObj("B", *game.At(4, 3), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("C", *game.At(4, 3), "", SkillType::None, "");
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  EXPECT_EQ(GoalLeft("NYS"), 26);
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key(), "NYS");
  game.ExpectWholeBoard();
}

TEST(LegacySlotBoxes, ASlotColourOutsideTheFiveRefusesTheLevel) {
  // A slot that is not a number the reader refuses already.
  for (const std::string colour : {"5", "-1"}) {
    LegacyGame game(SlotLevel({"0", "1", colour, "2"}));
    game.Do("wait 1");
    // The panel may never have been made, so the pointer is checked before it is asked whether it
    // is open.
    const MyUIBase* refusal = MyUiManager::GetUI("BrokenLevelPanel");
    EXPECT_TRUE(refusal != nullptr && refusal->isOpenIng()) << colour;
  }
}

TEST(LegacyBubbleBoxes, SticksGoByColourOnceInATimeAndTheEmptyBoxClearsTheBoardTwoSecondsLater) {
  LegacyGame game(BlockLevel("NBP", "NBP"));
  game.Do("settle");
  Ref<Obj_BP> box = game.At(kAnchorRow, kAnchorCol)->Carried<Obj_BP>();
  ASSERT_TRUE(box);
  legacy::TheLevel().objGeneration->DesObjObj("E", *game.At(3, 3), "", SkillType::None, "");
  EXPECT_EQ(box->max, 8) << "no stick is E";
  // Steps past the 120 ms in which a second plain hit is passed over, so that the first B below is
  // judged by its colour alone.
  game.Run(0.2);
  legacy::TheLevel().objGeneration->DesObjObj("B", *game.At(3, 3), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("B", *game.At(3, 2), "", SkillType::None, "");
  EXPECT_EQ(box->max, 7) << "two matches within 120 ms";
  EXPECT_TRUE(box->dKey[2].empty());
  // No time has passed since the two matches, so a special is not held back by the wait that
  // stopped the second one.
  legacy::TheLevel().objGeneration->DesObjObj("NBP", *game.At(3, 2), "", SkillType::V_SKILL, "c1-");
  EXPECT_EQ(box->max, 6) << "a special takes a stick whatever its colour";
  legacy::TheLevel().objGeneration->DesObjObj("NBP", *game.At(3, 2), "", SkillType::WJJ_SKILL, "");
  EXPECT_EQ(box->max, 0) << "a collector line pulls the rest at once";
  EXPECT_TRUE(box->removestate);
  // 1.8 seconds is short of the two-second fuse, and the 0.4 that follow carry it to 2.2. The box
  // is empty all this while but still holds its cells.
  game.Run(1.8);
  EXPECT_EQ(game.At(kAnchorRow, kAnchorCol)->data.key(), "NBP") << "the fuse burns two seconds";
  game.Run(0.4);
  game.Do("settle");
  // Eight sticks went by three different ways, one by a match, one by a special and six by the
  // line, and each is credited the same.
  EXPECT_EQ(GoalLeft("NBP"), 22) << "one goal a stick";
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key(), "NBP");
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, ARackTakesFiveHitsAndPlainOnesAFifthOfASecondApart) {
  LegacyGame game(BlockLevel("NNW", "NNW"));
  game.Do("settle");
  Ref<Obj_NW> rack = game.At(kAnchorRow, kAnchorCol)->Carried<Obj_NW>();
  ASSERT_TRUE(rack);
  // No frame runs between these two, so only the first takes a potion, 5 to 4.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 2), "", SkillType::None, "");
  EXPECT_EQ(rack->max, 4) << "two matches within 120 ms";
  // The potion is marked for destruction at once but stays readable until the next frame, so this
  // has to be looked at before the clock moves. The one at index 2 waits for the next hit.
  EXPECT_TRUE(rack->posSPR[3]->object().IsBeingDestroyed()) << "the top potion goes";
  EXPECT_FALSE(rack->posSPR[2]->object().IsBeingDestroyed());
  legacy::TheLevel().objGeneration->DesObjObj("NNW", *game.At(3, 2), "", SkillType::H_SKILL, "r1-");
  EXPECT_EQ(rack->max, 3) << "a special's hit within that time counts";
  // Three potions are left, and 0.2 seconds before each plain hit keeps it clear of the 120 ms
  // wait, so 3 goes to 0.
  for (int i = 0; i < 3; ++i) {
    game.Run(0.2);
    legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1) << "the fifth hit empties it";
  EXPECT_NE(game.At(kAnchorRow, kAnchorCol)->data.key(), "NNW");
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, TheThreeStageBlockCountsHitsATenthOfASecondApartAndEndsAtTheFourth) {
  LegacyGame game(BlockLevel("NTGH", "NTGH"));
  game.Do("settle");
  Ref<obj_tgh> block = game.At(kAnchorRow, kAnchorCol)->Carried<obj_tgh>();
  ASSERT_TRUE(block);
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  // A special gets no exception here, unlike on the rack: it comes at the same moment as the
  // match, so the index stays at 1.
  legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 2), "", SkillType::H_SKILL, "r-");
  EXPECT_EQ(block->index, 1) << "whatever their source";
  EXPECT_EQ(block->ngimg->picture(), Picture("legacy/tgh_1"));
  // The index counts up, not down. Three more hits, each 0.15 seconds after the last and so past
  // the tenth of a second, bring it from 1 to 4, where the block ends.
  for (int i = 0; i < 3; ++i) {
    game.Run(0.15);
    legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
  }
  game.Do("settle");
  EXPECT_EQ(LayersLeft(game), -1);
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, AUsedUpThreeStageBlockThrowsFourShardsOntoPlainPieces) {
  LegacyGame game(BlockLevel("NTGH", "NTGH"));
  game.Do("settle");
  for (int i = 0; i < 4; ++i) {
    legacy::TheLevel().objGeneration->DesObjObj("A", *game.At(3, 3), "", SkillType::None, "");
    // The pause lets the next hit count; without it the four would be taken as one and the block
    // would stay.
    game.Run(0.15);
  }
  // The shards are thrown once the block is used up, so the board gets time for them to arrive and
  // then settles before they are counted.
  game.Run(2);
  game.Do("settle");
  EXPECT_EQ(CountKey("TGH1"), 4);
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
