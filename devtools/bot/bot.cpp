/*
 * Plays a level by queueing pointer events and running frames until the game has answered them.
 * PlayLevel repeats one cycle: Settle waits for rest, the verdict and the limits are tested, and
 * TakeTurn follows the tutorial or makes the best move from RankMoves. A reason to stop travels
 * back as text, and a non-empty one ends the loop. Waits run the game through step_, which must
 * advance the clock that WaitFor reads, or they would not run out.
 */
#include "devtools/bot/bot.h"

#include <fmt/format.h>

#include <utility>

#include "board/developer.h"
#include "board/ending/complete_or_failure.h"
#include "board/grid/cell.h"
#include "board/grid/cell_matrix.h"
#include "board/rest_check.h"
#include "effects/booster_bar/booster_bar.h"
#include "effects/booster_bar/booster_button.h"
#include "effects/tutorials/level_guide.h"
#include "effects/tutorials/step_runner.h"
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
constexpr float kReadingSeconds = 1.1f;

Verdict LevelVerdict() {
  return CompleteOrFailure::self ? CompleteOrFailure::self->verdict() : Verdict::kNone;
}

const TutorialStep* WaitingStep() {
  return LevelGuideOperate::self ? LevelGuideOperate::self->step() : nullptr;
}

// While a tutorial runs, `play`, `protect` and IsIdle are not asked: a waiting step on a still
// board is enough.
bool AwaitsMove() {
  const Developer& board = TheBoard();
  if (LevelGuide::running) return WaitingStep() != nullptr && IsStill(board);
  return board.play && board.protect <= 0 && board.IsIdle() && IsStill(board);
}

Vec2 OnScreen(Vec2i square) { return WorldToScreen(TheBoard().cellMatrix->At(square).position()); }

}  // namespace

// `done` is asked before the clock, so a condition that already holds costs no frame, and one met
// at the deadline still counts.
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

// A move whose two squares are the same becomes a tap, which is how RankMoves writes setting off a
// special piece in place.
void Bot::Make(const Move& move) { Drag(OnScreen(move.from), OnScreen(move.to)); }

void Bot::Drag(Vec2 from, Vec2 to) {
  input().MovePointer(from);
  input().SetButton(PointerButton::kPrimary, true);
  input().MovePointer(to);
  input().SetButton(PointerButton::kPrimary, false);
  while (input().HasQueuedEvents()) step_();
}

void Bot::FollowTutorial() {
  using enum TutorialStep::ConditionType;
  // Copied, as the frames run below may move the guide on. A step must be waiting; PlayLevel sees
  // to that through AwaitsMove.
  const TutorialStep step = *WaitingStep();
  const auto tap = [this](Vec2 point) { Drag(point, point); };
  const auto middle = [](const Object& object) { return WorldToScreen(object.WorldPosition()); };
  const Skill_UI& bar = *Skill_UI::self;
  const bool about_booster = step.conditionType == touchSkillButton || step.conditionType == useSkill;
  // A player reads first; that also outlasts a step's guard against hasty taps, and lets the board go quiet.
  WaitFor([] { return false; }, kReadingSeconds);
  if (!about_booster) {
    Make({step.a, step.b});
  } else if (!bar.useing) {
    // A booster takes two calls: this one picks it in the bar, and the next, with `useing` set,
    // confirms the shuffle or taps a square.
    tap(middle(bar.skills.at(step.slot)->object()));
  } else if (step.slot == Skill_UI::kShuffle) {
    tap(middle(*bar.noMaskUI->Find("confirm_shuffle")));
  } else {
    tap(OnScreen(step.cells.empty() ? TheBoard().cellMatrix->size / 2 : step.cells.front()));
  }
  WaitFor([] { return false; }, kSwapSeconds);
  // The result is dropped, since PlayLevel's next Settle waits again and reports a board that
  // stays busy.
  WaitFor([&bar] { return TheBoard().protect <= (bar.useing ? 1 : 0); }, kMostSettlingSeconds / 10);
}

std::string Bot::TakeTurn() {
  if (LevelGuide::running) {
    FollowTutorial();
    return "";
  }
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
  // Read before Make, whose frames may already count the move.
  const int spent = board.movesSpent;
  Make(move);
  // Any answer from the board ends the wait, even if no move is spent in the end; PlayLevel's
  // count of idle turns covers that case.
  if (WaitFor([&] { return board.movesSpent > spent || !AwaitsMove(); }, kSwapSeconds)) return "";
  return fmt::format("the move from ({}, {}) to ({}, {}) was refused", move.from.x, move.from.y, move.to.x,
                     move.to.y);
}

Outcome Bot::PlayLevel(int most_moves, const std::function<bool()>& over) {
  // A swap that the board takes back spends nothing, so it could be tried for ever.
  constexpr int kMostTurnsWithoutAMove = 10;
  const Developer& board = TheBoard();
  if (!board.cellMatrix) return {.stuck = "the level has no board"};

  Outcome outcome;
  // Turns counted 0 to 10, eleven in all, may pass without a move spent before the loop gives up.
  // Tutorial steps that spend nothing count too.
  for (int idle_turns = 0; outcome.stuck.empty(); ++idle_turns) {
    const bool settled = Settle();
    // The old count comes back from the exchange, so a difference means that a move was spent
    // since the last round.
    if (std::exchange(outcome.moves_spent, board.movesSpent) != board.movesSpent) idle_turns = 0;
    if (LevelVerdict() != Verdict::kNone || (settled && over && over())) break;
    if (!settled) {
      outcome.stuck = fmt::format("the board does not come to rest: {}", fmt::join(RestFaults(board), "; "));
    } else if (outcome.moves_spent >= most_moves) {
      break;
    } else if (idle_turns > kMostTurnsWithoutAMove || !AwaitsMove()) {
      // Settle also returns when a panel is shown, and the board may then not await a move.
      outcome.stuck = "the board takes no move";
    } else {
      outcome.stuck = TakeTurn();
    }
  }
  outcome.won = LevelVerdict() == Verdict::kWon || LevelVerdict() == Verdict::kCoinLevelOver;
  return outcome;
}

}  // namespace tilva
