#pragma once

#include "board/developer.h"
#include "engine/core/object.h"

namespace tilva {

/// Runs `sequence` for as long as `owner` exists. Until it ends the board counts it as running work.
void RunAsWork(Object& owner, Sequence sequence);

/// The board's one `T`, which is made at first use and lives as long as the board.
template <class T>
T& BoardWide() {
  if (!T::self) T::self = TheBoard().object().Add<T>();
  return *T::self;
}

/// Whether pieces that act after a move must wait: input is locked, or a special piece is at work.
bool IsBoardDisturbed();

}  // namespace tilva
