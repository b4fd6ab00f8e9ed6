/*
 * Waits out the pause, then moves progress from 0 to 1 by a different rule in each of three
 * stages.
 */
#include "foundation/util/flight_pace.h"

#include "engine/time/game_time.h"

namespace tilva {

bool FlightPace::Advance(float speed_scale) {
  if (stopTime > 0) {
    stopTime -= DeltaTime();
    return false;
  }
  const float seconds = DeltaTime() * speed_scale;
  rt += seconds;
  if (t < 0.5f + 0.1f * top) {
    t += seconds;
  } else if (t < 0.75f - 0.1f * top) {
    t += 9 * t * t * t * seconds;
  } else {
    t += 5 * (1.08f - t) * seconds;
  }
  // The exact 1 is what `HasArrived` compares with. The second condition ends the flight once its
  // scaled time passes one second.
  if (t >= 0.99f || rt > 1) t = 1;
  return true;
}

}  // namespace tilva
