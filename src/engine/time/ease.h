#pragma once

#include <optional>
#include <string_view>

namespace tilva {

/// How a change gathers and loses speed.
enum class Ease {
  kLinear,
  kInQuad,
  kOutQuad,
  kInOutQuad,
  kInCubic,
  kOutCubic,
  kInOutCubic,
  kInSine,
  kOutSine,
  kInOutSine,
  kInBack,
  kOutBack,
  kOutElastic,
  kOutBounce,
  /// No change until the end.
  kStep,
};

/// How much of the change is done at `t`, from 0 to 1, of its time.
float Eased(Ease ease, float t);

/// The ease that clip files call `name`.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace tilva
