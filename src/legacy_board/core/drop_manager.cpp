/*
 * Runs the passes that let pieces fall and fill the gaps. StartDetectDrop sets the number of
 * passes and starts a chain of DetectDrop unless one is running; a pass first drops the pieces
 * that have a path, then asks NewNewAddNewObjByCol for refills and hands them to the piece layer.
 * `dropCor` marks a running chain, so a pass renews or clears it before it ends.
 */
#include "legacy_board/core/drop_manager.h"

#include "legacy_board/core/game_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

constexpr float kWinBonusWait = 0.2f;
constexpr float kCollectorWait = 1.5f;
constexpr double kPanBreakMs = 500;
constexpr float kPanWait = 0.2f;

}  // namespace

// A call during a running chain starts nothing new; it sets the count back to the full number, so
// the chain runs on for longer.
void DropManager::StartDetectDrop(bool isPdBz) {
  dropCount = kPassesPerRequest;
  if (!dropCor) dropCor = StartSequence(DetectDrop(isPdBz));
}

Sequence DropManager::DetectDrop(bool isPdBz) {
  if (ownLevel().gameManager->bwinsendskill) co_await Seconds(kWinBonusWait);
  if (ownLevel().gameManager->wjjing) {
    co_await Seconds(kCollectorWait);
    ownLevel().gameManager->wjjing = false;
  }
  while (Ulti::gethaomiao() - ownLevel().gameManager->nttime < kPanBreakMs) co_await Seconds(kPanWait);
  // A plane's end asks for the passes again.
  if (ownLevel().specials->skillXFlying) {
    // Cleared so that the next StartDetectDrop can start a new chain.
    dropCor = nullptr;
    co_return;
  }
  --dropCount;
  ObjGeneration& board = *ownLevel().objGeneration;
  std::vector<Ref<Obj>> falling;
  for (int col = 0; col < board.objArray.columns(); ++col) {
    for (int row = 0; row < board.objArray.rows(); ++row) {
      Obj* piece = board.At(row, col);
      if (piece != nullptr && piece->FindAllDropPath()) falling.emplace_back(piece);
    }
  }
  // The paths are looked for before the first DropPath call, and each reference is tested again in
  // case an earlier drop has destroyed its piece.
  for (const Ref<Obj>& piece : falling) {
    if (piece) piece->DropPath(false);
  }
  co_await EndOfFrame();
  // The start's refill completes the deal.
  if (const auto requests = NewNewAddNewObjByCol(); !requests.empty()) {
    ownLevel().objGeneration->BuildObj(requests, isPdBz);
  }
  co_await EndOfFrame();
  // From a count of 3 the passes lower it to 2, 1 and 0: the first two start a successor and the
  // third clears `dropCor`. Successors get false, so StartWait is not called again by them.
  if (dropCount >= 1) {
    dropCor = StartSequence(DetectDrop(false));
    if (isPdBz) ownLevel().gameManager->StartWait(true);
  } else {
    dropCor = nullptr;
  }
  ownLevel().gameManager->GuideWarn();
}

RefillRequests DropManager::NewNewAddNewObjByCol() const {
  RefillRequests requests;
  const LevelManager* level = ownLevel().levelManager;
  const GridGeneration* grid = ownLevel().gridGeneration;
  const ObjGeneration* board = ownLevel().objGeneration;
  const int rows = level->GribVisibleSize.height;
  const int cols = level->GribVisibleSize.width;
  if (level->IsDownFloorHasD) {
    for (int col = 0; col < cols; ++col) {
      for (int row = rows - 1; row >= 0; --row) {
        if (grid->checkDiaoluoD(row, col)) {
          grid->addDownList(row - 1, col, requests, 1);
          break;
        }
      }
    }
  }
  // Walks down from the top row to the first cell that decides the column. A piece or a checkD
  // cell ends it without a request, and a missing floor is passed over only when
  // CheckFloorIs_MoveDown holds. A piece in the top cell therefore blocks the column here even
  // with gaps below it.
  for (int col = 0; col < cols; ++col) {
    for (int row = rows - 1; row >= 0; --row) {
      if (board->At(row, col) != nullptr || grid->checkD(row, col)) break;
      if (grid->CheckFloorNull(row, col)) {
        if (grid->CheckFloorIs_MoveDown(row, col)) continue;
        break;
      }
      if (!(LevelManager::_portal && grid->PD_portal_A(row, col))) grid->addDownList(row, col, requests, 0);
      break;
    }
  }
  return requests;
}

}  // namespace tilva::legacy
