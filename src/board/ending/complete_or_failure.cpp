/*
 * Decides how and when a level ends. Completed and Failure each set a flag and protect the board;
 * OnLateUpdate later turns the flags into one verdict, and Decide starts the matching ending. Met
 * goals go first, after the second held in `sendTime`, while a lack of moves must outlast a check
 * that the board rests. AddFive clears an out-of-moves verdict so that play resumes, and GiveUp
 * shuts all of this out.
 */
#include "board/ending/complete_or_failure.h"

#include "board/developer.h"
#include "board/goals/collection_node.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/seams.h"
#include "board/specials/gift_places.h"
#include "engine/core/object.h"
#include "engine/time/game_time.h"
#include "engine/time/random.h"
#include "foundation/bridge/bridge.h"
#include "foundation/player/user_data.h"
#include "foundation/sound/board_sounds.h"

namespace tilva {
namespace {

/// Between first finding the board at rest and deciding.
constexpr float kSettlingTime = 0.5f;
constexpr int kBoughtMoves = 5;

bool IsAtRest(const Developer& board) {
  return !(board.artillery && board.artillery->HasBulletsInFlight()) && board.IsIdle();
}

void SwitchHint(bool on) {
  if (BoardHint* hint = TheBoard().hint) hint->SetOn(on);
}

void GiveFreePropeller(Developer& board) {
  if (!board.cellMatrix) return;
  const std::vector<Cell*> places = PlacesForGift(*board.cellMatrix);
  if (places.empty()) return;
  AudioManager::PlayAudio("lightball_ray1");
  board.ReplacePiece(*RulesRandom().Pick(places), BlockType::airplane);
}

}  // namespace

CompleteOrFailure::CompleteOrFailure()
    : gameCompleted(object().Add<GameCompleted>()),
      gameFailure(object().Add<GameFailure>()),
      coinComplete(object().Add<CoinLevelComplete>()) {}

void CompleteOrFailure::Completed() {
  // Stopping the arbiter is not enough, as the goals are met through this call and not in its update: the
  // win would be booked on a level already counted as lost.
  if (given_up_ || std::exchange(complete, true)) return;
  tlivamatchAPI::clogInt("WinCount", std::to_string(TheBoard().controls));
  TheBoard().AddProtect();
  SwitchHint(false);
  NotePassLevel();
  goalsMet();
}

// Zero means not noted yet, so the first level noted stays and later calls change nothing. Decide
// calls this too, because a coin level can end, or a board be found won, without Completed. At
// pass level 10, winning level 10 is a first clear and replaying level 7 is not.
void CompleteOrFailure::NotePassLevel() {
  if (pass_level_at_win_ != 0) return;
  pass_level_at_win_ = UserData::DB_PassLevel.Get();
  first_clear_ = UserData::DB_SelectLevel.Get() == pass_level_at_win_;
}

// `active` lets only one call through until AddFive clears it, so protection is added once and
// AddFive's single removal balances it.
void CompleteOrFailure::Failure(int moves) {
  if (given_up_ || moves > 0 || std::exchange(active, true)) return;
  Developer& board = TheBoard();
  board.AddProtect();
  SwitchHint(false);
  const auto& goals = board.collectionNode->cts;
  isCoinLevel = !board.IsBuildingLevel() && !goals.empty() && goals.front()->IsCoinGoal();
}

void CompleteOrFailure::AddFive() {
  if (given_up_ || verdict_ == Verdict::kWon || verdict_ == Verdict::kCoinLevelOver) return;
  // A goal may have been met while the offer was shown; then `complete` stands, and the win runs.
  verdict_ = Verdict::kNone;
  first = false;
  Developer& board = TheBoard();
  // Only the protection from Failure is taken back; that of a win found meanwhile stays.
  if (std::exchange(active, false)) board.RemoveProtect();
  board.SetControls(kBoughtMoves);
  SwitchHint(!complete);
  GiveFreePropeller(board);
}

void CompleteOrFailure::GiveUp() {
  given_up_ = true;
  SetEnabled(false);
}

void CompleteOrFailure::OnLateUpdate() {
  if (verdict_ != Verdict::kNone) return;
  if (complete) {
    sendTime -= DeltaTime();
    if (sendTime <= 0) Decide(Verdict::kWon);
    return;
  }
  if (!active) return;

  const Developer& board = TheBoard();
  if (!first) {
    first = IsAtRest(board);
    wait = kSettlingTime;
    return;
  }
  wait -= DeltaTime();
  if (wait > 0) return;
  // If the board has moved again, the check starts over with a fresh half second.
  first = false;
  if (!IsAtRest(board)) return;
  const bool won = board.collectionNode->completed || board.completed;
  Decide(isCoinLevel ? Verdict::kCoinLevelOver : won ? Verdict::kWon : Verdict::kOutOfMoves);
}

void CompleteOrFailure::Decide(Verdict verdict) {
  verdict_ = verdict;
  if (verdict == Verdict::kWon || verdict == Verdict::kCoinLevelOver) {
    // Comes before `won`, so that its listeners can already read the noted level.
    NotePassLevel();
    won();
  }
  if (verdict == Verdict::kWon) gameCompleted->Active();
  if (verdict == Verdict::kCoinLevelOver) coinComplete->Active();
  if (verdict == Verdict::kOutOfMoves) gameFailure->Active();
}

}  // namespace tilva
