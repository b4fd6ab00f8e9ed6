/*
 * Checks how the piece pool keeps, reuses and cleans up pieces. Pieces go back through AddObjStack
 * and come out through OutObjStack, which makes a new one while just the reserve is idle and
 * reuses one above it. A key queued with AddObjKey leaves with a reused piece, not with a new one.
 */
#include <gmock/gmock.h>

#include "engine/core/object.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/legacy_level.h"
#include "tests/support/legacy_game.h"

namespace tilva::legacy {
namespace {

TEST(LegacyPool, KeepsAReserveReusesAboveItAndHandsOutAFreshPiece) {
  LegacyGame game(LevelOf({"ABCDE", "BCDEA"}));
  game.Do("settle");
  PoolManager& pool = *legacy::TheLevel().poolManager;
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
  // These fields are dirtied before the piece goes back, so the None and false values read below
  // prove a reset.
  old->data.skillType = SkillType::C_SKILL;
  old->data.objState = ObjState::RemoveOK;
  old->data.isAddQueueC = true;
  const Ref<Obj> held = old;
  // Now 21 pieces are idle against a reserve of 20, so the next call reuses one, and the last put
  // back comes out first.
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
  PoolManager& pool = *legacy::TheLevel().poolManager;
  Obj& stray = *pool.OutObjStack().game->Get<Obj>();
  stray.data.pos = {0, 0};
  Obj& idle = *pool.OutObjStack().game->Get<Obj>();
  // Like stray, idle is given the position of an occupied cell, but it goes back to the pool and
  // must survive EndClear.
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
