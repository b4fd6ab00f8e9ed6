#pragma once

namespace tilva {

/// Moves `current` towards `target` as a critically damped spring that never overshoots, in `smooth_time`
/// seconds or so, and carries its speed from one call to the next in `speed`.
inline float SmoothDamp(float current, float target, float& speed, float smooth_time, float step) {
  const float omega = 2 / smooth_time;
  const float x = omega * step;
  const float decay = 1 / (1 + x + .48f * x * x + .235f * x * x * x);
  const float change = current - target;
  const float temp = (speed + omega * change) * step;
  speed = (speed - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // It must not pass the target.
  if ((target - current > 0) == (next > target)) {
    next = target;
    speed = 0;
  }
  return next;
}

}  // namespace tilva
