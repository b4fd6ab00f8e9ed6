#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/pool_manager.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

void EmptyCell(int row, int col) {
  Obj* piece = ObjGeneration::instance->At(row, col);
  ObjGeneration::instance->ClearCell(*piece);
  piece->object().Destroy();
}

TEST(LegacyPieces, AJumperGoesUpARowInEachAfterMoveSequence) {
  auto level = LevelOf({"ABCDE", "BCDEA", "CDEAB", "DEABC", "EAQCD"});
  level["board"]["obj"][4][2] = "NQW#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"NQW": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  Obj* jumper = game.At(0, 2);
  ASSERT_EQ(jumper->data.key, "NQW");
  // Each move starts the jumpers twice: with the per-move changes, and after the praise a second later.
  for (int row = 2; row <= 4; row += 2) {
    GameManager::instance->ObjWait();
    game.Run(1.5);
    game.Do("settle");
    EXPECT_EQ(jumper->data.row(), row);
    EXPECT_EQ(game.At(row, 2), jumper);
  }
  game.ExpectWholeBoard();
}

TEST(LegacyPieces, AFishIsCollectedOnRowOneOfItsLevelType) {
  for (const int type : {4, 9}) {
    LegacyGame game(LevelOf({"ABHDE", "BCDEA", "CDEAB"}, type));
    game.Do("settle");
    Obj* fish = game.At(2, 2);
    ASSERT_EQ(fish->data.key, "H");
    EmptyCell(1, 2);
    DropManager::instance->StartDetectDrop(false);
    game.Do("settle");
    const bool on_board = ObjGeneration::instance->At(1, 2) == fish && fish->IsOnBoard();
    EXPECT_EQ(on_board, type != 4) << "type " << type;
    game.ExpectWholeBoard();
  }
}

TEST(LegacyPool, KeepsAReserveReusesAboveItAndHandsOutAFreshPiece) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA"}));
  game.Do("settle");
  PoolManager& pool = *PoolManager::instance;
  const size_t made = pool.objs.size();
  std::vector<Object*> idle;
  for (int i = 0; i < static_cast<int>(PoolManager::kReserve); ++i) {
    Object& extra = pool.GetObj();
    pool.AddObjStack(extra);
    idle.push_back(&extra);
  }
  pool.AddObjStack(*idle.back());
  EXPECT_EQ(pool.objPool.size(), PoolManager::kReserve) << "taking one back twice does not keep it twice";
  pool.AddObjKey("YU3");
  EXPECT_TRUE(pool.PDCon("YU"));
  EXPECT_FALSE(pool.PDCon("MB"));
  // With twenty idle, a new one is made and the key waits.
  const ObjOutData fresh = pool.OutObjStack();
  EXPECT_EQ(fresh.key, "");
  EXPECT_EQ(pool.objs.size(), made + 1);

  Obj* old = fresh.game->Get<Obj>();
  old->data.skillType = SkillType::C_SKILL;
  old->data.objState = ObjState::RemoveOK;
  old->data.isAddQueueC = true;
  const Ref<Obj> held = old;
  pool.AddObjStack(*fresh.game);
  const ObjOutData reused = pool.OutObjStack();
  EXPECT_EQ(reused.game, fresh.game);
  EXPECT_EQ(reused.key, "YU3");
  EXPECT_FALSE(held) << "what was held of the last use reads as gone";
  const Obj& again = *reused.game->Get<Obj>();
  EXPECT_EQ(again.data.skillType, SkillType::None);
  EXPECT_EQ(again.data.objState, ObjState::None);
  EXPECT_FALSE(again.data.isAddQueueC);
}

TEST(LegacyPool, EndClearDestroysOnlyPiecesWhoseCellHoldsAnother) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA"}));
  game.Do("settle");
  PoolManager& pool = *PoolManager::instance;
  Obj& stray = *pool.OutObjStack().game->Get<Obj>();
  stray.data.pos = {0, 0};
  Obj& idle = *pool.OutObjStack().game->Get<Obj>();
  idle.data.pos = {0, 1};
  pool.AddObjStack(idle.object());
  const Ref<Obj> stray_piece = &stray;
  const Ref<Obj> idle_piece = &idle;
  Obj* standing = game.At(0, 2);
  pool.EndClear();
  game.Step();
  EXPECT_FALSE(stray_piece);
  EXPECT_TRUE(idle_piece);
  EXPECT_TRUE(standing->IsOnBoard());
}

}  // namespace
}  // namespace tilva::legacy

namespace tilva::legacy {
namespace {

TEST(LegacyCovers, ASideHitTakesOneLevelAWaveAndAChainHoldsItsJumper) {
  auto level = LevelOf({"BCDEB", "CDEBC", "DEACD", "AACBE", "EBCDQ"});
  level["board"]["top"][4][1] = "B1";
  level["board"]["top"][4][4] = "NTS";
  level["board"]["obj"][4][4] = "NQW#@#@#@";
  level["Objective"]["target"] = nlohmann::ordered_json::parse(R"([{"NQW": 1}])");
  LegacyGame game(level);
  game.Do("settle");
  const auto cover = [](int row, int col) { return TopGeneration::instance->At(row, col); };
  ASSERT_EQ(cover(0, 1)->top.Key, "B1");
  Obj* jumper = game.At(0, 4);
  game.Do("swap 2 2 1 2");
  game.Run(2);
  game.Do("settle");
  ASSERT_NE(cover(0, 1), nullptr);
  EXPECT_EQ(cover(0, 1)->top.Key, "B") << "one level for the one wave beside it";
  EXPECT_EQ(game.At(0, 4), jumper) << "a chain holds its jumper";
  game.ExpectWholeBoard();
}

}  // namespace
}  // namespace tilva::legacy
