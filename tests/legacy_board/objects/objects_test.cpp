// Every kind of object, hit each way a wave can reach it; plane targets and goal icons of objects.

#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/draw/sprite.h"
#include "foundation/panels/panel_manager.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/data_manager.h"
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
#include "legacy_board/skills/target_choice.h"
#include "tests/support/legacy_boards.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

// The board holds a closed bow tie at column 2 and an open one at column 3, with the open key as
// the goal. One search must prefer the open one, and the other must pass over the closed one even
// when it runs out of choices.
TEST(LegacyPlaneTargets, ClosedBowTiesAreNoTargetAndTheTiersTakeAnOpenOneFirst) {
  LegacyGame game(RowLevel({"NHDJ2", "NHDJ1"}, "NHDJ1"));
  game.Do("settle");
  ASSERT_FALSE(game.At(kAnchorRow, 2)->Carried<Obj_HDJ>()->openstate);
  const Vec2 closed(kAnchorRow, 2);
  const Vec2 open(kAnchorRow, 3);
  EXPECT_EQ(Ulti::GetObjGround_X_Skillbak(legacy::TheLevel()), open)
      << "open bow ties of the goal come before plain pieces";
  // One flag for each cell of the 6 by 7 board, all cleared, so that no earlier claim hides a
  // target from the loop. The loop ends only because each search claims the cell it returns, until
  // kNoTarget comes back.
  legacy::TheLevel().skillManager->xArray = Grid<char>(6, 7, false);
  bool took_open = false;
  // Claimed one by one, the plane targets run through the board without the closed one.
  for (Vec2 target = Ulti::GetObjGround_X_Skill(legacy::TheLevel()); target != Ulti::kNoTarget;
       target = Ulti::GetObjGround_X_Skill(legacy::TheLevel())) {
    EXPECT_NE(target, closed);
    took_open |= target == open;
  }
  // Without this the test would also pass if the searches gave no target at all, or skipped both
  // bow ties.
  EXPECT_TRUE(took_open);
}

// The fifth hit empties the rack. The goal must then read 29: credit for each of the five hits
// would have brought it four lower, to 25.
TEST(LegacyCountdownBlocks, AnEmptiedRackTurnsPiecesIntoBottlesAndCreditsItsGoalOnce) {
  LegacyGame game(BlockLevel("NNW", "NNW"));
  game.Do("settle");
  for (int i = 0; i < 5; ++i) {
    // Each hit has a wave name of its own, r0- to r4-, so that the five count as separate waves.
    legacy::TheLevel().objGeneration->DesObjObj("NNW", *game.At(3, 3), "", SkillType::H_SKILL,
                                                fmt::format("r{}-", i));
  }
  game.Run(0.5);
  // The sum covers the bottles that are pieces on the board and those in the DropXn counter, so a
  // bottle is found whichever of the two it went to.
  EXPECT_EQ(CountKey("NXN") + legacy::TheLevel().levelManager->DropXn, 0)
      << "the bottles are still in the air";
  game.Run(2);
  EXPECT_EQ(GoalLeft("NNW"), 29);
  EXPECT_EQ(CountKey("NXN") + legacy::TheLevel().levelManager->DropXn, 3) << "three bottles landed";
  game.Do("settle");
  game.ExpectWholeBoard();
}

TEST(LegacyCountdownBlocks, AnAnchorLeavingByTheBottomShowsItsEffectAmongTheBoardsEffects) {
  auto level = StillLevelWith(0, 3, "NXN#@#@#@");
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{"NXN", 3}}});
  LegacyGame game(level);
  game.Do("settle");
  Obj* anchor = game.At(0, 3);
  ASSERT_TRUE(anchor != nullptr && anchor->data.key() == "NXN");
  const Object& effects = *legacy::TheLevel().boardEffects->fxParent;
  // Gathers the places of the effects on show at the moment of the call. An effect counts only if
  // it is named "removal" and its child "look" carries a sprite, so an empty holder is not taken
  // for a visible one. The children are read anew on each call, which lets the same lambda serve
  // before and after the wait.
  const auto shown = [&effects] {
    std::vector<Vec2> at;
    for (const Object* effect : effects.children()) {
      const Object* look = effect->Find("look");
      if (effect->name() == "removal" && look != nullptr && look->Get<Sprite>() != nullptr) {
        at.push_back(effect->WorldPosition());
      }
    }
    return at;
  };
  anchor->TriggerXN();
  // ElementsAre asks for exactly one effect, at the very position of the anchor's cell; a second
  // copy or a shifted one fails.
  EXPECT_THAT(shown(), testing::ElementsAre(DataManager::GetPositionByRowCol(legacy::TheLevel(), 0, 3)));
  EXPECT_FALSE(legacy::TheLevel().boardEffects->checkFxingisNull());
  // Slightly longer than the effect's two seconds, so that the check does not fall on the frame in
  // which it ends.
  game.Run(2.05);
  EXPECT_THAT(shown(), testing::IsEmpty()) << "gone after two seconds";
}

// The staged pieces of the table: each hit by a match beside them takes one stage, they stay where they are
// set, and only the hit that removes the last stage counts for their goal.
TEST(LegacyStagedPieces, EachHitTakesAStageAndOnlyTheLastCounts) {
  // Leaving the cell and leaving the board are two moments: the cell is empty once the board
  // settles, while the piece lives on until its removal has played.
  constexpr double kRemovalSeconds = 2;
  struct Case {
    std::string key, goal;
    std::vector<std::string> stages;
  };
  // The stages are the keys that the piece takes on after each hit but the last. NBS2 turns into
  // NBS1 with the goal still at 9, then the second hit clears it and the goal reads 8. NST1 has no
  // stages, so its first hit is its last.
  for (const Case& c :
       {Case{"NBS2", "NBS1", {"NBS1"}}, Case{"NDL1", "NDL1", {"NDL2"}}, Case{"NST1", "NST1", {}}}) {
    SCOPED_TRACE(c.key);
    LegacyGame game(RowLevel({c.key}, c.goal));
    game.Do("settle");
    // A Ref, because the piece is destroyed during the test: it reads as empty afterwards, where a
    // raw pointer would dangle.
    const Ref<Obj> piece = game.At(kAnchorRow, kAnchorCol);
    ASSERT_TRUE(piece && piece->data.key() == c.key);
    EXPECT_FALSE(piece->data.drop) << "it stays put";
    for (const std::string& stage : c.stages) {
      HitAt(game, kAnchorCol);
      game.Do("settle");
      // The same object must still stand there, so a stage changes the key of the piece and does
      // not put a new piece in its place.
      ASSERT_EQ(game.At(kAnchorRow, kAnchorCol), piece.get());
      EXPECT_EQ(piece->data.key(), stage);
      EXPECT_EQ(GoalLeft(c.goal), 9);
    }
    HitAt(game, kAnchorCol);
    game.Do("settle");
    EXPECT_EQ(game.At(kAnchorRow, kAnchorCol), nullptr) << "the last stage leaves its cell";
    game.Run(kRemovalSeconds);
    EXPECT_FALSE(piece) << "and the board once its removal has played";
    EXPECT_EQ(GoalLeft(c.goal), 8);
  }
}

// The goals are spread over five levels of four. The icons are looked up by index, which relies on
// the goal list keeping the order in which the keys were pushed.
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
      const TargetItem& item = *legacy::TheLevel().gameUI->newtargetObjList[i];
      // The key is checked first, and fatally, so that a picture is not credited to the wrong
      // goal.
      ASSERT_EQ(item.key, keys[i]);
      EXPECT_TRUE(item.image->picture()) << keys[i];
    }
  }
}

// Each of the 23 kinds, hit each way a wave can reach it: a match beside it, each special, a collector's
// line. The table says which ways take a step of it.

enum class Way { kMatch, kRow, kColumn, kBomb, kColourBomb, kCollectorLine };
// The order must match that of the enumeration, because a way's number also picks its name and its
// character in `steps`. kBomb is 3 and so reads the fourth character.
constexpr Way kWays[] = {Way::kMatch, Way::kRow,        Way::kColumn,
                         Way::kBomb,  Way::kColourBomb, Way::kCollectorLine};

// The names become part of the test names, where spaces are not allowed, hence the underscores. A
// new way needs its name at the same position here.
std::string_view WayName(Way way) {
  constexpr std::string_view kNames[] = {"match", "row", "column", "bomb", "colour_bomb", "collector_line"};
  return kNames[static_cast<int>(way)];
}

// A match has no special and falls to None; the test sends matches down a path of their own and
// asks this only for the other ways.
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
    default:
      return SkillType::None;
  }
}

/// What can be seen of the object at the anchor: its counts and flags; empty once it has left.
using Signature = std::vector<int>;

// One row of the table. The goal is given apart from the key because some kinds are played with a
// goal of another key, such as MQ with A.
struct KindCase {
  std::string key;
  std::string goal;
  /// 1 for a block of 2×2, 3 for the lamp's 3×3, 2 for the collector's two cells; 0 for one cell.
  int block;
  /// For each way, in the order of `kWays`: '1' when it takes a step of the object.
  std::string steps;
  // Read once before the hit and once after it; any difference between the two counts as a step.
  std::function<Signature(Obj&)> signature;
};

// Builds a plain 6 by 7 level and writes the object over it. Rows here count from the top, while
// `At` counts from the bottom, so the object's first cell at top 1, left 2 is row 4, column 2 of
// the board. A crusher or pipe also gets a segment above it, whose key ends in 0 instead of 1:
// NXDJ1 stands below NXDJ0.
nlohmann::ordered_json KindLevel(const KindCase& c) {
  auto level = LevelOf({"ABCDEAB", "BCDEABC", "CDEABCD", "DEABCDE", "EABCDEA", "ABCDEAB"});
  auto& obj = level["board"]["obj"];
  const auto set = [&obj](int top, int left, const std::string& text) { obj[top][left] = text; };
  // The first field numbers the quarters 1 to 4, left to right and top to bottom. NYS also fills
  // its last field with 0 to 3, so its top-left cell reads NYS#1#@#0 where that of NPANZI reads
  // NPANZI#1#@#@.
  if (c.block == 1) {
    const std::string extra = c.key == "NYS" ? "#@#" : "#@#@";
    set(1, 2, c.key + "#1" + (c.key == "NYS" ? "#@#0" : "#@#@"));
    set(1, 3, c.key + "#2" + (c.key == "NYS" ? "#@#1" : extra));
    set(2, 2, c.key + "#3" + (c.key == "NYS" ? "#@#2" : extra));
    set(2, 3, c.key + "#4" + (c.key == "NYS" ? "#@#3" : extra));
  } else if (c.block == 3) {
    // The lamp covers nine cells, but only the top-left one carries the number 1; the other eight
    // have empty fields.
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
  // Replaces the level's goals with this single one.
  level["Objective"]["target"] = nlohmann::ordered_json::array({{{c.goal, 9}}});
  return level;
}

/// What `read` makes of the `T` that the piece carries; nothing when it carries none.
template <class T>
std::function<Signature(Obj&)> Field(std::function<Signature(T&)> read) {
  // An empty signature means that the piece carries no such object. The test refuses an empty one
  // before the hit, so a wrong type in the table fails at once and does not pass as an object that
  // took no step.
  return [read](Obj& piece) -> Signature {
    T* object = piece.Carried<T>();
    return object != nullptr ? read(*object) : Signature{};
  };
}

// For kinds whose step shows in a count kept by the level and not in the object. The member
// pointer chooses the count, and the piece itself is not read.
Signature Counter(int LevelManager::*counter) { return {legacy::TheLevel().levelManager->*counter}; }

// The table that drives the hit tests. A kind with 011111 ignores a match beside it but yields to
// every other way; the collector, with 000000, must keep both its count and its fired flag
// whatever reaches it. Where a signature holds two values, a change in either is a step.
std::vector<KindCase> Cases() {
  // A generic lambda, so that one reading of the remaining layers serves the several stack types.
  const auto layers = [](auto& stack) { return Signature{static_cast<int>(stack.layers.Obj_panzis.size())}; };
  return {
      {"NE", "NE", 0, "111111", Field<Obj_EScript>([](auto&) { return Counter(&LevelManager::iNeCount); })},
      {"NGT", "NGT", 0, "111111", Field<obj_GT>([](auto&) { return Counter(&LevelManager::iNGTCount); })},
      {"NFEID", "NFEID", 0, "011111",
       Field<ob_feid>([](auto&) { return Counter(&LevelManager::iFEIDCount); })},
      {"NHDJ1", "NHDJ1", 0, "111111", Field<Obj_HDJ>([](auto& bow) { return Signature{bow.flying}; })},
      {"NMAOZI", "E", 0, "111111", Field<obj_maozi>([](auto& hat) {
         return Signature{hat.number, hat.volleys};
       })},
      {"NNG", "NNG", 0, "111111", Field<Obj_NG>([](auto& spreader) { return Signature{spreader.index}; })},
      {"NYC", "A", 0, "111111", Field<Obj_YC>([](auto& grower) { return Signature{grower.index}; })},
      {"NDJ1", "NDJ1", 0, "111111", Field<Obj_DJ>([](auto& line) { return Signature{line.ilen}; })},
      {"NXDJ1", "NXDJ1", 0, "011111", Field<Obj_XDJ>([](auto& line) { return Signature{line.ilen}; })},
      {"MQ", "A", 0, "111111", Field<Obj_MQ>([](auto& ball) { return Signature{ball.number}; })},
      {"CM", "A", 1, "111111", Field<Obj_Strawberry>([](auto& basket) {
         return Signature{static_cast<int>(basket.strawberryObjs.size())};
       })},
      {"NPANZI", "NPANZI", 1, "111111", Field<LayerStack>(layers)},
      {"NBQL", "NBQL", 1, "011111", Field<LayerStack>(layers)},
      {"NTM", "NTM", 1, "011111", Field<Obj_TM>(layers)},
      {"NCX", "NCX", 1, "111111", Field<Obj_CX>(layers)},
      {"NNT", "NNT", 0, "111111", Field<Obj_NT>([](auto& pan) { return Signature{pan.max}; })},
      {"NNW", "NNW", 1, "111111", Field<Obj_NW>([](auto& rack) { return Signature{rack.max}; })},
      {"NTGH", "NTGH", 1, "111111", Field<obj_tgh>([](auto& block) { return Signature{block.index}; })},
      {"NBZ", "NBZ", 0, "111111", Field<Obj_BZ>([](auto& oyster) { return Signature{oyster.removestate}; })},
      {"NCD1", "NCD1", 3, "111111", Field<obj_deng>([](auto& lamp) { return Signature{lamp.max}; })},
      {"NYS", "NYS", 1, "111111", Field<Obj_YS>([](auto& box) { return Signature{box.max}; })},
      {"NBP", "NBP", 1, "111111", Field<Obj_BP>([](auto& box) { return Signature{box.max}; })},
      {"NWJJB1", "B", 2, "000000", Field<Obj_WJJ>([](auto& collector) {
         return Signature{collector.max, collector.fired};
       })},
  };
}

// Holds its own copy of the row, since the table that Cases returns is gone by the time the tests
// run.
struct HitCase {
  KindCase kind;
  Way way;
};

// GoogleTest finds this by the argument's namespace and prints the key and the way in a failure
// instead of raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.kind.key << " by " << WayName(c.way); }

class LegacyObjectHits : public testing::TestWithParam<HitCase> {};

// Reads the object's signature, delivers one hit by the way under test, and reads it again. The
// table decides whether the two must differ. After that the board must settle whole, also when the
// hit took no step.
TEST_P(LegacyObjectHits, TheWayTakesAStepOfTheObjectOrNone) {
  const HitCase& c = GetParam();
  LegacyGame game(KindLevel(c.kind));
  game.Do("settle");
  Obj* anchor = game.At(kAnchorRow, kAnchorCol);
  ASSERT_NE(anchor, nullptr);
  // The hit may destroy the piece, so what follows it goes through this Ref and not through
  // `anchor`.
  const Ref<Obj> held = anchor;
  const Signature before = c.kind.signature(*anchor);
  ASSERT_FALSE(before.empty()) << "the object is made";
  // The lamp's colour decides which matches put it out.
  std::string mainkey = "A";
  // The lamp goes out only for its own colour, so the match is made in that colour; the other
  // kinds are hit by A.
  if (anchor->Carried<obj_deng>()) mainkey = anchor->Carried<obj_deng>()->mykey;
  if (c.way == Way::kMatch) {
    // A match to its left: the wave hits what stands beside it and takes such hits.
    const auto ground = legacy::TheLevel().objGeneration->IsObjGround(kAnchorRow, kAnchorCol - 1, mainkey,
                                                                      SkillType::None, "");
    legacy::TheLevel().objGeneration->DesGroundObjObj(mainkey, ground, "wave-1", SkillType::None, "");
  } else {
    legacy::TheLevel().skillManager->RemoveObj(anchor, nullptr, SpecialOf(c.way), "table-blast-");
    legacy::TheLevel().fxGeneration->FxEndRemoveObj();
  }
  // Long enough for the hit to register, yet short, so that the reading comes before settling
  // brings changes that the hit did not cause directly.
  game.Run(0.05);
  // A piece that was destroyed or has left the board gives an empty signature. The one before was
  // not empty, so leaving counts as a step too.
  const Signature after = held && held->IsOnBoard() ? c.kind.signature(*held) : Signature{};
  const bool stepped = after != before;
  // For NFEID, with 011111, a match reads character 0 and expects no step, while a row reads
  // character 1 and expects one. Each string therefore needs six characters.
  const bool wanted = c.kind.steps[static_cast<int>(c.way)] == '1';
  EXPECT_EQ(stepped, wanted) << "before " << testing::PrintToString(before) << ", after "
                             << testing::PrintToString(after);
  game.Do("settle");
  LegacyGame::ExpectWholeBoard();
}

// Crosses each kind with each way: 23 kinds by 6 ways make 138 tests.
std::vector<HitCase> AllHits() {
  std::vector<HitCase> hits;
  for (const KindCase& kind : Cases()) {
    for (const Way way : kWays) hits.push_back({kind, way});
  }
  return hits;
}

// Names each test by key and way, such as NE_match. Test names must be unique, so two rows of the
// table cannot share a key.
INSTANTIATE_TEST_SUITE_P(Kinds, LegacyObjectHits, testing::ValuesIn(AllHits()), [](const auto& info) {
  return info.param.kind.key + "_" + std::string(WayName(info.param.way));
});

}  // namespace
}  // namespace tilva::legacy
