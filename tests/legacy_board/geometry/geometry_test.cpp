/*
 * Checks the helpers that the board's rules lean on: naming a pair of specials, joining and
 * shuffling lists, reading the clock, and finding pictures by table index. Each test starts a tiny
 * level, since the helpers work on live pieces or on the catalogue and tables that a level brings
 * with it. The catalogue tests walk the piece table itself, so a new row without its art fails
 * here.
 */
#include <gmock/gmock.h>

#include "foundation/tables/legacy_tables.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/geometry/my_resources.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/skills/special_pairs.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

using testing::ElementsAre;

TEST(LegacyGeometry, NamesTheCombinationOfTwoSpecials) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA"}));
  game.Do("settle");
  Obj& first = *game.At(0, 0);
  Obj& second = *game.At(0, 1);
  struct Case {
    SkillType a, b;
    Ulti::SkillTypeMax code;
  };
  using S = SkillType;
  using M = Ulti::SkillTypeMax;
  const Case cases[] = {
      {S::None, S::None, M::None},          {S::C_SKILL, S::None, M::None},
      {S::C_SKILL, S::C_SKILL, M::C2Max},   {S::C_SKILL, S::X_SKILL, M::C3Skill},
      {S::H_SKILL, S::V_SKILL, M::H_V_HV4}, {S::V_SKILL, S::T_SKILL, M::HL_VL5},
      {S::L_SKILL, S::L_SKILL, M::HL_VL6},  {S::X_SKILL, S::X_SKILL, M::XX7},
      {S::T_SKILL, S::X_SKILL, M::XT8},     {S::H_SKILL, S::X_SKILL, M::XH9},
      {S::X_SKILL, S::V_SKILL, M::XV10},    {S::H_SKILL, S::None, M::None},
  };
  // The skill types are written straight into two settled pieces, so nothing is set off. Both
  // orders are asked, as the code must not depend on which piece was moved.
  for (const Case& pair : cases) {
    first.data.skillType = pair.a;
    second.data.skillType = pair.b;
    EXPECT_EQ(Ulti::PD_IsCSkill(first, second), pair.code) << SkillName(pair.a) << " " << SkillName(pair.b);
    EXPECT_EQ(Ulti::PD_IsCSkill(second, first), pair.code);
  }
  EXPECT_EQ(Ulti::GetSkillStr(2, 1), "X_SKILL_H_SKILL");
  // The last case leaves the first piece as H_SKILL, so both are made plain again.
  first.data.skillType = second.data.skillType = S::None;
}

TEST(LegacyGeometry, JoinsListsShufflesAndTellsTheTime) {
  LegacyGame game(LevelOf({"ABCDE"}));
  Obj* a = game.At(0, 0);
  Obj* b = game.At(0, 1);
  Obj* c = game.At(0, 2);
  Obj* m = game.At(0, 3);
  // The first list comes out reversed, then the single piece if there is one, then the second list
  // in its own order.
  EXPECT_THAT(Ulti::ListPlus({a, b}, {c}, m), ElementsAre(b, a, m, c));
  EXPECT_THAT(Ulti::ListPlus({a, b}, {c}, nullptr), ElementsAre(b, a, c));
  std::vector<int> one{7};
  Ulti::Shuffle(one, 1);
  Ulti::UpsetArr(one);
  EXPECT_THAT(one, ElementsAre(7));
  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  Ulti::Shuffle(many, -1);
  // The order is random, so the test asks just that no element is lost or doubled.
  EXPECT_THAT(many, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  const double before = Ulti::gethaomiao();
  game.Run(1);
  // The leeway of 20 ms is a little more than one frame at sixty a second.
  EXPECT_NEAR(Ulti::gethaomiao() - before, 1000, 20) << "the game's clock, which moves with its frames";
}

TEST(LegacyCatalogue, LooksUpItsPicturesByTheIndexesOfItsTables) {
  LegacyGame game(LevelOf({"ABCDE"}));
  const MyResources& art = *legacy::TheLevel().myResources;
  // An index past the end is handled differently by each lookup: the light picture stays at its
  // last entry, while the X picture for 7 is that of 0 and the colour names for 6 and -1 are both
  // "hong".
  EXPECT_EQ(art.GetObjImg_Light(7), art.GetObjImg_Light(6)) << "clamped to the last entry";
  EXPECT_EQ(art.GetSkillImg_X(7), art.GetSkillImg_X(0));
  EXPECT_EQ(art.GetHvColorStr(6), "hong");
  EXPECT_EQ(art.GetHvColorStr(-1), "hong");
  EXPECT_EQ(art.GetHvColorStr(5), "cheng");
  EXPECT_FALSE(art.GetRewardPropsSkillSprite(PropsSkillType::PropsSkill_4));
  // Every kind of the piece table has its picture.
  for (const TableRow& row : DataGameObj::Instance().dDataObj()) {
    EXPECT_TRUE(art.GetObjImg(ParseInt(row[DataGameObjType::type]))) << row.Key();
  }
}

TEST(LegacyCatalogue, HasARemovalEffectForEveryIndexTheBoardAsksFor) {
  LegacyGame game(LevelOf({"ABCDE"}));
  const MyResources& art = *legacy::TheLevel().myResources;
  // A kind whose row names a removal animation, and the frog and the anchor whenever they leave by the
  // bottom.
  for (const TableRow& row : DataGameObj::Instance().dDataObj()) {
    // The two named keys are asked for even when their animation column is empty.
    const bool asks = !row[DataGameObjType::s_Anim].empty() || row.Key() == "NXN" || row.Key() == "NQW";
    if (asks) {
      EXPECT_TRUE(art.GetObj_Anim(ParseInt(row[DataGameObjType::type]))) << row.Key();
    }
  }
  EXPECT_TRUE(art.GetObj_Anim(MyResources::kCardBurst)) << "a card object's burst";
  EXPECT_FALSE(art.GetObj_Anim(0)) << "a plain piece has the board's own burst instead";
}

}  // namespace
}  // namespace tilva::legacy
