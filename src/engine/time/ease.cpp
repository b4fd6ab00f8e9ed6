/*
 * Turns the share of time that has passed into the share of a change that is done, and finds eases
 * by name. `Eased` settles both ends itself, so the curves need not land exactly on 0 and 1. An
 * out-curve is mostly its in-curve mirrored: it runs on the time left and is taken from 1.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <utility>

#include "engine/core/math.h"

namespace tilva {
namespace {

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::kLinear},      {"in", Ease::kInQuad},        {"out", Ease::kOutQuad},
    {"smooth", Ease::kInOutSine},   {"windup", Ease::kInBack},    {"back", Ease::kOutBack},
    {"elastic", Ease::kOutElastic}, {"bounce", Ease::kOutBounce}, {"step", Ease::kStep},
};

// Negative until t is about 0.63, lowest at about -0.1 near t = 0.42, so the change first moves
// away from its goal.
float InBack(float t) {
  constexpr float kTenPercentOvershoot = 1.70158f;
  return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A drop and three hops, each a quarter as high as the one before. Time is counted in lengths of the drop.
float OutBounce(float t) {
  // The drop takes 1 and the hops take 1, 0.5 and 0.25.
  constexpr float kWholeLength = 2.75f;
  const float time = t * kWholeLength;
  if (time < 1) return time * time;
  float start = 1;
  float half = .5f;
  while (time > start + 2 * half) {
    start += 2 * half;
    half /= 2;
  }
  const float from_top = time - (start + half);
  // Each hop is a parabola that touches 1 at both ends and dips by `half` squared between them.
  // For t = 0.5, time is 1.375 and from_top is -0.125, which gives about 0.766.
  return 1 - half * half + from_top * from_top;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1 - left * left;
    case Ease::kInOutQuad:
      return t < .5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic:
      return 1 - left * left * left;
    case Ease::kInOutCubic:
      return t < .5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::kInSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::kOutSine:
      return std::sin(t * kPi / 2);
    case Ease::kInOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(left);
    case Ease::kOutElastic:
      // At t = 1 the cosine is at a zero, so the swing meets the goal there however much of the
      // decay is left.
      return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kPi);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kStep:
      return 0;
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace tilva
