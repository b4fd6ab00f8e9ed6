#include "board_elements/common/regrowth.h"

#include <utility>

#include "board/rest_check.h"
#include "board_elements/common/board_work.h"
#include "engine/time/game_time.h"

namespace tilva {
namespace {

/// How long the board must have been still: longer than any gap within one move.
constexpr float kChangeTime = 0.1f;

}  // namespace

void Regrowth::OnHit() {
  befTrigger = true;
  moveCount = 0;
}

void Regrowth::OnMove() { moveCount = std::exchange(befTrigger, false) ? 0 : moveCount + 1; }

int Regrowth::Advance() {
  befTrigger = false;
  // Until the move has played out, it may yet hit the piece.
  const bool waiting = moveCount == 0 || IsBoardDisturbed() || !IsStill(TheBoard());
  timer = waiting ? 0 : timer + DeltaTime();
  return HasCome(kChangeTime, timer) ? std::exchange(moveCount, 0) : 0;
}

}  // namespace tilva
