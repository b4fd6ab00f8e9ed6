/*
 * Works through a list of squares at a fixed pace, reserving and hitting each in turn.
 */
#include "effects/base/line_sweep.h"

#include "engine/time/game_time.h"

namespace tilva {

void LineSweep::Advance() {
  if (index == cells.size()) return;
  t += DeltaTime();
  if (!HasCome(targetTime, t)) return;
  // Keeps the remainder so that the pace holds: with 0.1 seconds a square, 0.13 gathered leaves
  // 0.03.
  t -= targetTime;
  HitNext();
}

void LineSweep::HitTheRest() {
  while (index < cells.size()) HitNext();
}

void LineSweep::Release() {
  released_ = true;
  reserved_.Release();
}

void LineSweep::HitNext() {
  Cell& square = *cells[index++];
  if (!released_) reserved_.Reserve(square);
  hitter_.Hit(square);
}

}  // namespace tilva
