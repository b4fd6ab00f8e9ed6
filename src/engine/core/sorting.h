#pragma once

#include <compare>

namespace tilva {

/// The sorting layers, from the back to the front.
enum class Layer {
  kBackground,
  kDefault,
  kGrid,
  kBottom,
  kNormal,
  kTop,
  kEffect,
  kHud,
  kFlight,
  kGuide,
  kPanel,
  kOverPanel,
  kLoading,
  kSystem,
};

/// Where something is drawn. Things with equal sorting are drawn in tree order, parents first.
struct Sorting {
  Layer layer = Layer::kDefault;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

}  // namespace tilva
