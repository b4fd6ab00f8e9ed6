// The screen's goals: counting them down as tokens land, topping up what the board still needs, and
// telling when the level is won.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/random.h"
#include "engine/time/tween.h"
#include "foundation/bridge/bridge.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/player/user_data.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/legacy_level.h"
#include "legacy_board/screen/game_ui.h"
#include "legacy_board/screen/target_item.h"

namespace tilva::legacy {
namespace {

/// The pieces on the board of one of the `wanted` kinds.
int CountOnBoard(LegacyLevel& level, std::initializer_list<ObjKind> wanted) {
  const Size size = level.levelManager->GribVisibleSize;
  int count = 0;
  for (int row = 0; row < size.height; ++row) {
    for (int col = 0; col < size.width; ++col) {
      // `Find` can answer null for a place, and a cell that exists can be without a piece; both
      // are passed over.
      const Ref<Obj>* cell = level.objGeneration->objArray.Find(row, col);
      if (cell != nullptr && *cell && std::ranges::find(wanted, (*cell)->data.kind()) != wanted.end())
        ++count;
    }
  }
  return count;
}

}  // namespace

bool GameUI::IsTargetKey(const std::string& key) const { return key == currentTarget.key; }

Vec2 GameUI::GetTargetPos() {
  // Called as a token sets off, so the count drops before the token lands. With 10 wanted and 3 in
  // flight, `currentCountLs` is 7 and `currentTarget.value` still 10. Asking for the position has
  // this effect each time, so call it once per token.
  --currentCountLs;
  return targetItemPrefab->object().WorldPosition();
}

std::array<Ref<GoalItem>, GameUI::kGoalSlots> GameUI::Goals() const {
  std::array<Ref<GoalItem>, kGoalSlots> goals;
  // Copied item by item, because an array of TargetItem refs cannot be assigned to one of GoalItem
  // refs.
  std::ranges::copy(newtargetObjList, goals.begin());
  return goals;
}

TargetItem* GameUI::FindTarget(const std::string& key) const {
  for (const Ref<TargetItem>& item : newtargetObjList) {
    // A goal that is met, at 0 or below, is not found, so callers must expect null even for a key
    // the level has.
    if (item && item->key == key && item->numberint > 0) return item.get();
  }
  return nullptr;
}

void GameUI::TargetCut(const std::string& key) {
  for (const Ref<TargetItem>& item : newtargetObjList) {
    if (!item || item->key != key) continue;
    // Several tokens can leave before the first lands, and the count goes below 0: met all the same, and
    // still met when the board grows more of its pieces.
    const bool counts_up = IsLevelType(11) && PieceKind(key) == kinds::kCoin;
    item->RefreshCount(counts_up ? item->numberint + 1 : item->numberint - 1);
    return;
  }
}

void GameUI::TargetAdd(const std::string& key, int n) {
  for (const Ref<TargetItem>& item : newtargetObjList) {
    if (!item || item->key != key) continue;
    // Adds to a count that may be below 0: an item at -1 that is given 3 goes to 2, so tokens
    // already landed still count.
    item->RefreshCount(item->numberint + n);
    return;
  }
}

void GameUI::RefreshTargetNumber_FlyEnd(Vec2 /*position*/, const std::string& key) {
  if (LevelManager::checkNew()) {
    TargetCut(key);
  } else if (key.empty()) {
    // Every flight of a single-goal level sends no key; what else credits here is another layer's own goal.
    currentTarget.value = currentTarget.value - 1;
    // Keeps the level's own copy equal to the screen's.
    ownLevel().levelManager->ObjTarget_Queue.value = currentTarget.value;
    if (currentTarget.targetItem) currentTarget.targetItem->RefreshCount(currentTarget.value);
  }
  if (checkwinstate()) {
    GoalsMet();
  } else if (IsLevelType(4) || (ownLevel().levelManager->isXN)) {
    // A landed token may leave the board short of pieces for the rest of the goal, so a new one is
    // looked into shortly after.
    StartSequence(LaterVNewObj());
  }
}

void GameUI::EndWhenWon() {
  // Unlike a landing token, this does not start the end again once `targetEnded` is set.
  if (targetEnded || !checkwinstate()) return;
  GoalsMet();
}

void GameUI::GoalsMet() {
  tlivamatchAPI::dd1();
  if (tilva::LevelManager::hd100) {
    MyUiManager::OpenUI("huodong100winPanel");
  } else {
    TargetEnd();
  }
}

Sequence GameUI::LaterVNewObj() {
  co_await Seconds(0.1f);
  VNewObj();
}

bool GameUI::checkwinstate() const {
  if (!LevelManager::checkNew()) return currentTarget.value <= 0;
  // A multi-goal level of type 11 ends when the moves run out, however many coins were collected.
  // The test is for exactly 0.
  if (IsLevelType(11)) return DataManager::moveStep() == 0;
  return std::ranges::all_of(newtargetObjList,
                             [](const Ref<TargetItem>& item) { return !item || item->numberint <= 0; });
}

void GameUI::VNewObj() {
  if (!IsLevelType(4)) return;
  // Adds at most one piece per call. With 5 still wanted and 4 fish on the board one is added;
  // with 5 on the board none is.
  if (currentTarget.value - CountOnBoard(ownLevel(), {kinds::kFish}) > 0)
    ownLevel().poolManager->AddObjKey("H");
}

Sequence GameUI::Clear() {
  co_await Seconds(0.5f);
  // Brings the count of tokens yet to leave back in line with those yet to land. It has to come
  // before YUBuild, which works from `currentCountLs`.
  if (!LevelManager::checkNew()) currentCountLs = currentTarget.value;
  if (IsLevelType(7)) YUBuild();
}

void GameUI::YUBuild() {
  if (ownLevel().poolManager->PDCon("YU")) return;
  // Uses the count that drops as tokens leave, so those in flight are not made again. A result of
  // 0 or less skips the loop.
  const int need =
      currentCountLs - CountOnBoard(ownLevel(), {kinds::kLastUrchin, PieceKind("YU2"), PieceKind("YU3")});
  LogInfo("YU还差 生成 {}", need);
  for (int made = 0; made < need;) {
    // Each draw adds a key, but only kinds from 4 up count towards `need`. With 2 needed, draws of
    // 2, 5, 3 and 6 add four keys before the loop ends.
    const int kind = RulesRandom().Int(1, 7);
    ownLevel().poolManager->AddObjKey(fmt::format("YU{}", kind));
    if (kind >= 4) ++made;
  }
}

int GameUI::CalcFuncTion(const std::string& goalKey, const std::string& boardKey) const {
  const TargetItem* item = FindTarget(goalKey);
  // A goal that is met or not in the level wants 0, so the result is 0 as well.
  const int wanted = item ? item->numberint : 0;
  int on_board = 0;
  if (PieceKind(goalKey) == kinds::kOpenBowTieBox) {
    on_board = CountOnBoard(ownLevel(), {kinds::kOpenBowTieBox, kinds::kShutBowTieBox});
  } else if (const ObjKind board = PieceKind(boardKey); !board.Is(Family::Unknown)) {
    // A board key that names no piece ("XXXNE") counts none: every such key reads as the one unknown
    // kind, which a piece whose key has been cleared has too.
    on_board = CountOnBoard(ownLevel(), {board});
  }
  // What the board still has to supply: 8 wanted with 5 on the board gives 3, and 2 wanted with 5
  // there gives 0, not -3.
  return std::max(wanted - on_board, 0);
}

void GameUI::CalcDown() {
  LevelManager& level = *ownLevel().levelManager;
  struct Quota {
    bool LevelManager::*flag;
    int LevelManager::*quota;
    std::string_view goal, board;
  };
  // Pairs each flag of the level with the quota it governs. Goal and board keys can differ, as
  // with "NDL1" and "NDL2". With "XXXNE" nothing is counted on the board, so the quota is the
  // whole number wanted.
  static constexpr Quota kQuotas[] = {
      {&LevelManager::isXN, &LevelManager::iAddXn, "NXN", "NXN"},
      {&LevelManager::isNG, &LevelManager::iAddNG, "NNG", "NNG123"},
      {&LevelManager::isJD, &LevelManager::iAddJD, "NJD", "NJD"},
      {&LevelManager::isHDJ, &LevelManager::iaddHDJ, "NHDJ1", "NHDJ1"},
      {&LevelManager::isDL, &LevelManager::iaddDL, "NDL1", "NDL2"},
      {&LevelManager::isNPIG, &LevelManager::iAddNPIG, "NPIG", "NPIG"},
      {&LevelManager::isNHP1, &LevelManager::iAddNHP1, "NHP1", "NHP2"},
      {&LevelManager::isNBS1, &LevelManager::iAddNBS1, "NBS1", "NBS2"},
      {&LevelManager::isNZHUA1, &LevelManager::iAddNZHUA1, "NZHUA1", "NZHUA2"},
      {&LevelManager::isNZZ1, &LevelManager::iAddNZZ1, "NZZ1", "NZZ3"},
      {&LevelManager::isNE, &LevelManager::iNeCount, "NE", "XXXNE"},
      {&LevelManager::isGT, &LevelManager::iNGTCount, "NGT", "XXXNE"},
      {&LevelManager::isFEID, &LevelManager::iFEIDCount, "NFEID", "XXXNE"},
      {&LevelManager::isNMAOZI, &LevelManager::iAddcolorZ, "E", "E"},
  };
  for (const Quota& quota : kQuotas) {
    // A quota whose flag is not raised keeps the value it had.
    if (level.*quota.flag)
      level.*quota.quota = CalcFuncTion(std::string(quota.goal), std::string(quota.board));
  }
}

}  // namespace tilva::legacy
