/*
 * Waits out its time, then removes itself before it calls the function.
 */
#include "board/timers.h"

#include "engine/time/game_time.h"

namespace tilva {

void Timers::OnUpdate() {
  if (time > 0) {
    time -= DeltaTime();
    return;
  }
  DestroyComponent();
  timeFunction();
}

}  // namespace tilva
