// The level controller's set-up chain, its re-centring loop and the bought moves.

#include "legacy_board/core/game_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/services/packaged_files.h"
#include "engine/services/services.h"
#include "foundation/player/user_data.h"
#include "foundation/tables/my_data.h"
#include "legacy_board/core/board_effects.h"
#include "legacy_board/core/board_screen.h"
#include "legacy_board/core/data_manager.h"
#include "legacy_board/core/down_generation.h"
#include "legacy_board/core/drop_manager.h"
#include "legacy_board/core/grid_generation.h"
#include "legacy_board/core/level_manager.h"
#include "legacy_board/core/obj_generation.h"
#include "legacy_board/core/pool_manager.h"
#include "legacy_board/core/remove_manager.h"
#include "legacy_board/core/specials.h"
#include "legacy_board/core/top_generation.h"
#include "legacy_board/geometry/steady_pace.h"
#include "legacy_board/geometry/ulti.h"
#include "legacy_board/legacy_level.h"

namespace tilva::legacy {
namespace {

// Together with the next wait this puts 0.4 seconds between the built board and the first fall.
constexpr float kAfterBuild = 0.3f;
constexpr float kAfterGoalIcon = 0.1f;
constexpr float kCentreFirstWait = 1;
constexpr float kCentreWait = 2;

}  // namespace

GameManager::GameManager() = default;

void GameManager::OnCreate() {
  ownLevel().gameManager = this;
  current = this;
  StartSequence(InitAllData());
  StartSequence(IECenter());
}

// The pointer is cleared only while it still names this manager, so one that has since taken its
// place stays registered.
void GameManager::OnDestroy() {
  if (current.get() == this) current = nullptr;
}

// The sources are tried in order: a handed-over text, the packaged file of the level number, then
// the level data. An exception from any of them ends here as `setupError` and false, so the caller
// has one failure path.
bool GameManager::ReadLevel() {
  LevelManager& level = *ownLevel().levelManager;
  try {
    if (levelText) {
      // A maker's text is played once; the scene again, or the next level, reads the fixtures.
      const std::string text = std::exchange(*levelText, {});
      // The exchange leaves an empty string in an optional that still counts as set. Without the
      // reset, the next read would take this branch again and load an empty text. Both steps come
      // before the load, so a text that throws is used up too.
      levelText.reset();
      level.LoadLevelText(text, LevelManager::level());
    } else if (const auto fixture =
                   services().files.Read(fmt::format("tilvalegacy/lv{}.txt", LevelManager::level()))) {
      level.LoadLevelText(*fixture, LevelManager::level());
    } else {
      level.LoadLevelData(LevelManager::level());
    }
    return true;
  } catch (const std::exception& error) {
    setupError = error.what();
    return false;
  }
}

Sequence GameManager::InitAllData() {
  setupError.clear();
  // The pause holds until `StartGame`. Both early returns below leave it on and `started`
  // untouched, so a level that failed to set up does not begin to take moves.
  gamePaused = true;
  if (!ReadLevel()) {
    ReportError("legacy level", setupError);
    co_return;
  }
  // The order matters: the grid takes its size and cell keys from the level manager, and the drop
  // pass begun by `StartGame` needs the pieces in place.
  ownLevel().levelManager->Init();
  DataManager::GameDataInit(ownLevel());
  ownLevel().gridGeneration->Init();
  ClipToBoard();
  ownLevel().topGeneration->Init();
  ownLevel().downGeneration->Init();
  // A false result stops the chain before the sweeps, the screen and the first fall are started.
  if (!ownLevel().objGeneration->Init()) {
    setupError = fmt::format("level {} cannot be filled without ready lines", ownLevel().levelManager->iLev);
    ReportError("legacy level", setupError);
    co_return;
  }
  ownLevel().removeManager->Init();
  ownLevel().boardScreen->Init();
  co_await Seconds(kAfterBuild);
  // The goal icon of the level is the in-level screen's.
  co_await Seconds(kAfterGoalIcon);
  StartGame();
}

void GameManager::StartGame() {
  ownLevel().dropManager->StartDetectDrop(true);
  gamePaused = false;
  started = true;
  warnCor = StartSequence(tiptishiie());
}

bool GameManager::NoBoardEffect() const { return ownLevel().boardEffects->checkFxingisNull(); }

void GameManager::ClipToBoard() {
  if (!ownLevel().poolManager->objParent) return;
  // New pieces come in from above the board, unseen until they reach it. The pictures overhang their cells.
  constexpr Vec2 kOverhang{0.16f, 0.16f};
  const Rect cells = DataManager::BoardRect(ownLevel());
  const Rect board{cells.min - kOverhang, cells.max + kOverhang};
  // The pivot is the fraction of the rectangle at which the parent's origin lies, so resizing does
  // not shift the cells. For cells from (0, 0) to (6, 8), the board starts at (-0.16, -0.16) with
  // size (6.32, 8.32), and the pivot is about (0.025, 0.019).
  ownLevel().poolManager->objParent->SetSize(board.size()).SetPivot(-board.min / board.size()).SetClips(true);
}

bool GameManager::IsWon() const { return levelWon || isWin; }

// For example, 800 ms asked at clock 10000 gives 10800; a later 300 ms asked at 10200 would end at
// 10500, so 10800 stays.
void GameManager::SetWinflytime(int ms) {
  // Only forwards: a coin that lands must not cut short the wait for those still flying.
  winflytime = std::max(winflytime, Ulti::gethaomiao() + ms);
}

bool GameManager::IsPlaying() const { return started && !gamePaused; }

bool GameManager::AnyPlainPieceBusy() const {
  const ObjGeneration* board = ownLevel().objGeneration;
  for (int col = 0; col < board->objArray.columns(); ++col) {
    for (int row = 0; row < board->objArray.rows(); ++row) {
      const Obj* piece = board->At(row, col);
      if (piece && piece->data.type <= 5 && piece->data.skillType == SkillType::None &&
          piece->data.objState != ObjState::None) {
        return true;
      }
    }
  }
  return false;
}

// Empty cells are passed over, so a gap alone does not make the board busy; a running fall is seen
// through `dropCor`. `landingCheck` and `jumping` are asked separately because a piece whose state
// is `None` can still have either set.
bool GameManager::IsBoardQuiet() const {
  const ObjGeneration* board = ownLevel().objGeneration;
  for (const Ref<Obj>& piece : board->objArray) {
    if (piece && (piece->data.objState != ObjState::None || piece->landingCheck || piece->jumping))
      return false;
  }
  return board->swapChecks == 0 && NoBoardEffect() && !(ownLevel().dropManager->dropCor) &&
         !(ownLevel().removeManager->IsSweeping()) && !skillPlayIng && !shufflePlayIng &&
         !(ownLevel().specials->PlanesInTheAir()) && !GoalSweeping();
}

bool GameManager::GoalSweeping() const {
  return std::ranges::any_of(ownLevel().boardScreen->Goals(),
                             [](const Ref<GoalItem>& goal) { return goal && goal->sweeping; });
}

Sequence GameManager::IECenter() {
  co_await Seconds(kCentreFirstWait);
  SteadyPace pace(kCentreWait);
  for (;;) {
    // `Center` leaves a piece where it stands, so only the look is taken here.
    (void)AnyPlainPieceBusy();
    co_await pace.Next();
  }
}

void GameManager::ShakeCamera() {
  if (cameraAnim) cameraAnim->SetTrigger("Shake");
}

void GameManager::ClearSelect() {
  selectObj = nullptr;
  nextObj = nullptr;
}

void GameManager::winclearLose() { UserData::DB_LoseGame.Set(0); }

// `started` stays set from `StartGame`, so lifting the pause is enough for `IsPlaying` to be true
// again. With 2 moves left the count becomes 7.
void GameManager::AddFive() {
  DataManager::SetMoveStep(DataManager::moveStep() + kMovesBought);
  gamePaused = false;
  ownLevel().objGeneration->RangeChangeSkill(SkillType::X_SKILL);
}

}  // namespace tilva::legacy
