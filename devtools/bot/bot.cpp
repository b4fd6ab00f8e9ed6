#include "devtools/bot/bot.h"

#include <fmt/format.h>

#include <utility>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/rest_check.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/time/game_time.h"
#include "foundation/panels/panel_manager.h"

namespace tilva {
namespace {

using Verdict = CompleteOrFailure::Verdict;

constexpr float kMostSettlingSeconds = 120;
/// Longer than the hint takes to find a board without moves and to deal it afresh, several times over.
constexpr float kMostReshufflingSeconds = 60;
/// Longer than a swap takes.
constexpr float kSwapSeconds = .5f;

Verdict LevelVerdict() {
  return CompleteOrFailure::self ? CompleteOrFailure::self->verdict() : Verdict::kNone;
}

bool AwaitsMove() {
  const Developer& board = TheBoard();
  return board.play && board.protect <= 0 && board.IsIdle() && IsStill(board);
}

Vec2 OnScreen(Vec2i square) { return WorldToScreen(TheBoard().cellMatrix->At(square).position()); }

}  // namespace

bool Bot::WaitFor(const std::function<bool()>& done, float most_seconds) {
  for (const double end = UnscaledTime() + most_seconds; !done(); step_()) {
    if (UnscaledTime() >= end) return false;
  }
  return true;
}

bool Bot::Settle() {
  const auto settled = [] {
    return LevelVerdict() != Verdict::kNone || AwaitsMove() || MyUiManager::GetUICount() > 0;
  };
  return WaitFor(settled, kMostSettlingSeconds);
}

void Bot::Make(const Move& move) {
  input().MovePointer(OnScreen(move.from));
  input().SetButton(PointerButton::kPrimary, true);
  input().MovePointer(OnScreen(move.to));
  input().SetButton(PointerButton::kPrimary, false);
  while (input().HasQueuedEvents()) step_();
}

std::string Bot::TakeTurn() {
  const Developer& board = TheBoard();
  const std::vector<std::string> faults = RestFaults(board);
  if (!faults.empty()) return fmt::format("{}", fmt::join(faults, "; "));

  std::vector<Move> moves = RankMoves(board);
  if (moves.empty()) {
    const auto dealt = [&] {
      return LevelVerdict() != Verdict::kNone || (AwaitsMove() && !RankMoves(board).empty());
    };
    return WaitFor(dealt, kMostReshufflingSeconds) ? "" : "no move is left and no reshuffle gives one";
  }
  const Move& move = moves.front();
  const int spent = board.movesSpent;
  Make(move);
  if (WaitFor([&] { return board.movesSpent > spent || !AwaitsMove(); }, kSwapSeconds)) return "";
  return fmt::format("the move from ({}, {}) to ({}, {}) was refused", move.from.x, move.from.y, move.to.x,
                     move.to.y);
}

Outcome Bot::PlayLevel() {
  // A swap that the board takes back spends nothing, so it could be tried for ever.
  constexpr int kMostTurnsWithoutAMove = 10;
  const Developer& board = TheBoard();
  if (!board.cellMatrix) return {.stuck = "the level has no board"};

  Outcome outcome;
  for (int idle_turns = 0; outcome.stuck.empty(); ++idle_turns) {
    const bool settled = Settle();
    if (std::exchange(outcome.moves_spent, board.movesSpent) != board.movesSpent) idle_turns = 0;
    if (LevelVerdict() != Verdict::kNone) break;
    if (!settled) {
      outcome.stuck = fmt::format("the board does not come to rest: {}", fmt::join(RestFaults(board), "; "));
    } else if (idle_turns > kMostTurnsWithoutAMove || !AwaitsMove()) {
      outcome.stuck = "the board takes no move";
    } else {
      outcome.stuck = TakeTurn();
    }
  }
  outcome.won = LevelVerdict() == Verdict::kWon || LevelVerdict() == Verdict::kCoinLevelOver;
  return outcome;
}

}  // namespace tilva
